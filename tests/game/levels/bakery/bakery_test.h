// The bakery on its real scenes, opened at the step in question. The walkthroughs play them from end to end.
#pragma once

#include <string>

#include "game/frame/sound_bank.h"
#include "game/levels/bakery/bakery.h"
#include "scenes/catalogue.h"
#include "support/world_test.h"

namespace game {

class BakeryTest : public WorldTest {
 protected:
  template <class Level>
  void openAt(const std::string& id, Routine (Level::*step)()) {
    scenes = ::scenes::catalogue();
    scenes.buildPersistent = {};
    world().open(*scenes.byId(id));
    level = level9::instance;
    level->openWith(step);
    run(1);
  }

  static int coins() { return prefs().getInt("TotalCoins"); }
  static bool isArmed(Obj thing) { return thing->get<Shape>()->enabled(); }
  static std::string sceneId() { return world().scene()->id; }
  static bool cheered() { return SoundManager23::Instance()->SpeakingSound->isPlaying(); }
  static void hush() { SoundManager23::Instance()->SpeakingSound->stop(); }

  Ref<level9> level;
};

}  // namespace game
