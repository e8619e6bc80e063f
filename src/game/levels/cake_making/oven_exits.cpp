// Where the ovens lead: on to the recipe level that the stored "cakeBaked" names once the cake is baked, and the
// buttons of their panels.
#include <array>

#include "game/frame/motion_helpers.h"
#include "game/levels/cake_making/oven.h"

namespace game {
namespace {

// The levels in the order of their stored values: 0 is the first level chosen, 1 its oven done, and so on.
constexpr std::array<const char*, 5> kLevels{"level1", "level2", "level3", "level4", "level5"};

bool isChosen(int stored) {
  return stored >= 0 && stored < 2 * static_cast<int>(kLevels.size()) && stored % 2 == 0;
}

}  // namespace

std::optional<OvenManager::WayOn> OvenManager::bakedWayOn() {
  const int stored = prefs().getInt(kBakedKey);
  if (!isChosen(stored)) return {};
  return WayOn{stored + 1, kLevels[static_cast<std::size_t>(stored / 2)]};
}

// A value that names no level still leads somewhere: the panel offers the level whose oven it says is done, or the
// bakery, and leaves the stored value as it is.
void OvenManager::goOn() {
  if (const auto wayOn = bakedWayOn()) {
    prefs().setInt(kBakedKey, wayOn->stores);
    leave(wayOn->scene);
    return;
  }
  const int stored = prefs().getInt(kBakedKey);
  const bool done = stored > 0 && stored < 2 * static_cast<int>(kLevels.size()) && stored % 2 == 1;
  leadOn(done ? kLevels[static_cast<std::size_t>(stored / 2)] : "CakeSelection", scene_);
  levelUp->show();
}

void OvenManager::leave(std::string_view scene) {
  world().timeScale = 1;
  loadScene(scene);
}

void OvenManager::Home() {
  leave("CakeSelection");
}

void OvenManager::Replay() {
  leave(sceneName());
}

void OvenManager::GoTolevel2() {
  const int stored = prefs().getInt(kBakedKey);
  if (!isChosen(stored) || stored / 2 + 1 >= static_cast<int>(kLevels.size())) return;
  prefs().setInt(kBakedKey, stored + 2);
  leave(kLevels[static_cast<std::size_t>(stored / 2 + 1)]);
}

// Past a spoiled cake, to the level as if it had baked.
void OvenManager::skip() {
  world().timeScale = 1;
  if (const auto wayOn = bakedWayOn()) {
    prefs().setInt(kBakedKey, wayOn->stores);
    leave(wayOn->scene);
  }
}

// The first donuts are fried plain, and every later batch in chocolate.
void OvenManager::FryDonuts() {
  if (prefs().getInt(kDonutKey) != 0) {
    leave("FryDonutsChocolate");
    return;
  }
  prefs().setInt(kDonutKey, 1);
  leave("FryDonuts");
}

void OvenManager::SoundSwitch() {
  RecipeLevel::SoundSwitch();
  prefs().setInt(kSoundKey, isSound ? 0 : 1);
  isSound = !isSound;
}

void CakeMakingManager4::GoTolevel2() {
  const int stored = prefs().getInt(kBakedKey);
  if (!isChosen(stored) || stored / 2 + 1 >= static_cast<int>(kLevels.size())) return;
  leave(kLevels[static_cast<std::size_t>(stored / 2 + 1)]);
}

CakeMakingManager1::CakeMakingManager1() = default;

}  // namespace game
