// The title screen, and its little bank of sounds that are asked for by name.
#pragma once

#include <string_view>

#include "game/frame/sound_switch.h"
#include "game/prelude.h"

namespace game {

class MainController final : public Component {
 public:
  static Ref<MainController> Instance() { return instance; }

  Ref<ParticleSystem> playPart;
  SoundSwitcher soundSwitcher;

  // The play button.
  void ToSelection();
  // Opens the game's web page in the store.
  void RateUs();
  void SoundSwitch() { soundSwitcher.flip(); }

  void onStart() override;

 private:
  Routine goToSelection();

  inline static Ref<MainController> instance;
};

// A small picture for the grown-ups, shown while nothing that is won can be kept for the next start: the game's data
// folder cannot be written, there is none, or saves fail.
class ProgressNotice final : public Component {
 public:
  Obj picture;

  void onFrame() override { picture->setActive(!world().device().keepsPreferences()); }
};

class SoundManager final : public Component {
 public:
  static Ref<SoundManager> Instance() { return instance; }

  List<Ref<AudioSource>> Audios;  // each goes by the name of its object
  List<AudioClip> speakingClips;
  Ref<AudioSource> audioSource;  // speaks

  // An unknown name is ignored, and a sound that is playing is not restarted.
  void PlayAudio(std::string_view AudioName);
  void StopAudio(std::string_view AudioName);
  // Says any one of the lines.
  void speakingSound();

  void onWake() override { instance = this; }

 private:
  Ref<AudioSource> named(std::string_view name) const;

  inline static Ref<SoundManager> instance;
};

}  // namespace game
