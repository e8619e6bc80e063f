// The dough scenes: the cupcakes' and the donuts' doughs.
#include "game/frame/motion_helpers.h"
#include "scenes/bakery/cake_making/cream_looks.h"
#include "scenes/bakery/cake_making/making.h"
#include "scenes/bakery/cake_making/oven_trays.h"
#include "scenes/builders.h"
#include "scenes/props/counter.h"

namespace scenes {
namespace {

// The milk's cap, set down while the bottle pours: on the counter in front of the bowl's left side, clear of the
// bottle.
constexpr Vec2 kCapBesideTheBowl{-2.75F, -0.9F};

// As the child starts to mix, what the dough is for comes onto the back of the counter beside the bowl: the tray of
// paper cups that the cupcakes are baked in, or the donut tray, its rings waiting for the dough. So the dough reads as
// what it will become while it is mixed, and the oven that comes next bakes in the same tray.
class TrayComesForTheDough final : public Component {
 public:
  Ref<CakeMakingManager> level;
  Obj tray;
  Obj tool;  // the spoon or the hand mixer
  Vec3 place;

  void onLateFrame() override {
    // The first time the tool is taken up, or at the latest with the cheer's confetti, a second before the panel.
    const bool done = pointer().held() == tool || (level->FullParti && level->FullParti->isEmitting()) ||
                      (level->levelUp && level->levelUp->active());
    if (came_ || !done) return;
    came_ = true;
    tray->show();
    game::slideInWorld(tray, place, kComing);
  }

 private:
  static constexpr float kComing = 0.6F;  // seconds
  bool came_ = false;
};

constexpr float kTrayScale = 0.3F;
constexpr float kTrayY = -3.15F;  // at the back of the counter, behind the bowl's rim

void trayForTheDough(Ref<CakeMakingManager> level, bool cupcakes, Vec2 place, float waits) {
  const Obj tray = group(kStage, {.name = cupcakes ? "cupcakeTray" : "donutTray",
                                  .at = {waits, place.y},
                                  .scale = kTrayScale,
                                  .order = props::kVesselOrder - 2,
                                  .hidden = true});
  cake_making::wellTray(tray, cupcakes);
  const auto comes = group(kStage, {.name = "trayComes"})->add<TrayComesForTheDough>();
  comes->level = level;
  comes->tray = tray;
  comes->tool = cupcakes ? level->spoon : level->HandGrander;
  comes->place = {place.x, place.y};
}

}  // namespace

void buildCupcakeDough() {
  const auto level = cake_making::makingRoom(props::CardPlace::aboveCounter);
  cake_making::layOutDough(*level, false);
  cake_making::capSetDownToPour(level->MilkJug, {{level->MakingBowl, kCapBesideTheBowl}});
  // The bowl stands right of the middle: the tray comes in on its left, from the left, its far end clear of the wall
  // and its near end clear of the bowl, so that every paper cup shows.
  trayForTheDough(level, true, {-1.98F, kTrayY}, -7);
}

void buildDonutDough() {
  const auto level = cake_making::makingRoom(props::CardPlace::aboveCounter);
  cake_making::layOutDough(*level, true, cake_making::kDonutDough);
  cake_making::capSetDownToPour(level->MilkJug, {{level->MakingBowl, kCapBesideTheBowl}});
  // The hand mixer has set the bowl aside to the left: the tray comes in on its right, from the right, clear of the
  // wall and of the panel beyond it.
  trayForTheDough(level, false, {1.8F, kTrayY}, 7);
}

}  // namespace scenes
