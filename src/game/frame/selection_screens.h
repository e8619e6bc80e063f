// The two screens on which a child picks what to play: the hub, and the smaller choice of sweets.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/sound_switch.h"
#include "game/prelude.h"

namespace game {

// The hub. A hut's button is named with the hut's index.
class selection final : public Component {
 public:
  List<Obj> huts;
  Ref<ParticleSystem> touchParticle;
  Ref<AudioSource> touchSound;
  SoundSwitcher soundSwitcher;

  // Shakes the hut of the button just pressed, and enters the scene a second later.
  void GoToLevel(const std::string& LevelName);
  void GoToMain();
  void SoundSwitch() { soundSwitcher.flip(); }

 private:
  Routine loadLevel(std::string LevelName);
};

// The sweets. Its huts grow in one by one, from whatever scale the scene gives them.
class selection1 final : public Component {
 public:
  static Ref<selection1> Instance() { return instance; }

  Obj adLoadBg;     // the large banner's cover
  Obj handPointer;  // shown on the very first visit only
  Ref<AudioSource> selecSound;
  // A hut, its button and its caption share an index.
  List<Obj> selecHuts;
  List<Obj> selecBtns;
  List<Obj> seleText;
  SoundSwitcher soundSwitcher;

  // The first five also store the stage at which the cake-making scenes lead on to that level.
  void GoToLevel1() { bakeAndEnter(0, "level1"); }
  void GoToLevel2() { bakeAndEnter(2, "level2"); }
  void GoToLevel3() { bakeAndEnter(4, "level3"); }
  void GoToLevel4() { bakeAndEnter(6, "level4"); }
  void GoToLevel5() { bakeAndEnter(8, "level5"); }
  void GoToLevel6() { enter("level6"); }
  void GoToMain() { enter("MainScene"); }
  void BigBannerClose();
  // Opens the publisher's page in the store.
  void MoreGame();
  void SoundSwitch() { soundSwitcher.flip(); }

  void onStart() override;

 private:
  Routine adLoad();
  Routine hutsCome();
  void growIn(int hut) const;
  void beckon(int hut) const;
  void bakeAndEnter(int cakeBaked, std::string_view scene);
  void enter(std::string_view scene);

  inline static Ref<selection1> instance;
};

}  // namespace game
