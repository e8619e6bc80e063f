// Characters talking: a writer that types and speaks lines word by word, the mouths that move meanwhile, and the picker
// that hands each line of a conversation to its speaker.
#pragma once

#include <string>

#include "game/frame/face_feature.h"
#include "game/prelude.h"

namespace game {

class Popupchange;
class SettingsManager;

// Sits on a mouth of three frames: closed, half open and open.
class LipControl final : public FaceFeature {
 public:
  void StartAnim();
  // Leaves the mouth closed.
  void StopAnimation();
  void InitLipSetup();

  void onStart() override;

 private:
  Routine talk();
};

class Typewritter final : public Component {
 public:
  List<std::string> Dialogues;
  Ref<Text> InfoTxt;
  float wordsPerSecond = 2;
  bool StartOnPlay = true;
  bool EnableSound = false;
  int TypeSoundIndex = 0;
  // For children who cannot read yet: with a voice, each line is also spoken.
  Ref<AudioSource> voice;
  List<AudioClip> spokenLines;

  bool isConversation = false;
  Ref<Popupchange> pop;
  Ref<LipControl> lipCtrl;  // optional
  Obj continueBtn;          // shown after every line but the last,
  Obj NextBtn;              // and this after the last; a lone remark needs neither

  // Starts the line that is due.
  void StartTyping();

  void onStart() override;
  void onFrame() override;

 private:
  void endLine();
  void typeSound();

  int InfoStep = 0;
  std::string fullText;
  float timeElapsed = 0;
  bool istyping = false;
  Ref<SettingsManager> settingsMngr;
};

class Popupchange final : public Component {
 public:
  Obj popup;  // the speech bubble
  // By character.
  List<Ref<LipControl>> lips;
  List<Sprite> popupSpr;
  List<int> characterOrder;  // who says each line; the last one named says the rest
  Ref<Typewritter> type;

  void checkCharacter();

 private:
  int charcount = 0;
};

}  // namespace game
