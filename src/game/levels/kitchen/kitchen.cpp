/*
 * Sets up the level that several dishes share, choosing by the scene's name which one is cooked.
 * onStart looks the scene up in one table, which gives both the dish and the scene to follow, and
 * the entry routine then starts that dish's first step from the steps table. After that the
 * kitchen's own part is small: it ticks the held machines each frame and lends its parts the
 * pointing hand and the cheer.
 */
#include "game/levels/kitchen/kitchen.h"

#include <array>

#include "game/frame/sound_bank.h"

namespace game {
namespace {

// Gives entry a routine to return when the scene has no dish; it ends at once.
Routine nothingToCook() {
  co_return;
}

struct SceneOfDish {
  std::string_view scene;
  levelFries::Dish dish;
  std::string_view next;
};

// A scene may be named as next without having a row of its own, as level4 and level7 are. Looked
// up here, such a name gives Dish::none and an empty next scene.
constexpr std::array kScenes{
    SceneOfDish{"level1", levelFries::Dish::fries, "level2"},
    SceneOfDish{"level2", levelFries::Dish::juices, "level3"},
    SceneOfDish{"level3", levelFries::Dish::pasta, "level4"},
    SceneOfDish{"level5", levelFries::Dish::burger, "level6"},
    SceneOfDish{"level6", levelFries::Dish::omelette, "level7"},
    SceneOfDish{"level8", levelFries::Dish::sandwich, "level9"},
    SceneOfDish{"level9", levelFries::Dish::potatoEgg, "level10"},
};

}  // namespace

std::string_view levelFries::nextAfter(std::string_view scene) {
  for (const SceneOfDish& each : kScenes) {
    if (each.scene == scene) return each.next;
  }
  return {};
}

levelFries::Dish levelFries::dishOf(std::string_view scene) {
  for (const SceneOfDish& each : kScenes) {
    if (each.scene == scene) return each.dish;
  }
  return Dish::none;
}

levelFries::levelFries()
    : RecipeLevel({.firstWait = 0.1F, .showsInterstitial = true, .interstitialFirst = true, .levelUpWait = 1.8F}) {
  // The dish is read when entry is called and not when it is set, since dish_ is only known from
  // onStart on.
  entry = [this]() -> Routine {
    switch (dish_) {
      case Dish::fries:
      case Dish::potatoEgg:
        return steps.potatoCome();
      case Dish::juices:
        return steps.cuttingBoardCome2();
      case Dish::pasta:
        return steps.bowl5Come();
      case Dish::burger:
        return steps.meatCome();
      case Dish::omelette:
        return steps.knifeCome3();
      case Dish::sandwich:
        return steps.knifeCome4();
      case Dish::none:
        break;
    }
    return nothingToCook();
  };
  addRoutingOfTheFrame();
}

void levelFries::onStart() {
  instance = this;
  nameRunning(*this);
  scene_ = sceneName();
  // Has to come before the base class's start, because entry chooses by dish_.
  dish_ = dishOf(scene_);
  leadOn(nextAfter(scene_), scene_);
  RecipeLevel::onStart();
}

void levelFries::onFrame() {
  machines.update();
}

void levelFries::onDisable() {
  // Cleared only if it still points here, so a kitchen that has since taken the place keeps it.
  if (instance.get() == this) instance = nullptr;
}

// The buttons that are held stay where they are when the finger moves.
void levelFries::addRoutingOfTheFrame() {
  for (const char* button : {"tap", "handle", "juicer", "btnFridge"}) rules_.pin(named(button));
}

void levelFries::hintAt(Obj thing, Vec2 offset) const {
  handIndi->show();
  // The tilt is set on each call because other hints change it: btnJuicerIndi leaves the hand at
  // -50.
  handIndi->setAngle(kHandTilt);
  handIndi->setPosition(thing->position() + Vec3{offset.x, offset.y});
}

void levelFries::cheer() const {
  celebrate();
  SoundManager23::cheer();
}

}  // namespace game
