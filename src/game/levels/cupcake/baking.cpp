// The tray goes into the oven, is baked, and comes out again.
#include "game/levels/cupcake/cupcake.h"

namespace game {
namespace {

constexpr Vec3 kBesideOven{-2.38F, -1.17F};

}  // namespace

void level2::addBakingRules() {
  rules_.onPress(named("tray"), [this](Obj item) {
    // The oven is armed as a target only while the tray is held, and its door stands open for just
    // as long.
    pointAt(oven.Oven, 1, 0);
    arm(oven.Oven);
    pulse(item, true);
    oven.setDoorOpen(true);
  });
  rules_.onRelease(named("tray"), [this](Obj item) {
    stopAiming(item, oven.Oven);
    oven.setDoorOpen(false);
  });
  rules_.onBegin(named("tray"), named("oven"), [this] { trayMoveInOvenFun(); });

  rules_.pin(named("btnOven"));
  rules_.onPress(named("btnOven"), [this] { OvenWorkingFun(); });
  rules_.onRelease(named("btnOven"), [this] { OvenWorkingStopFun(); });
}

// Heating comes before cooling in each frame, and the outcome of that heating decides whether a
// routine starts.
void level2::onFrame() {
  const OvenBake::Outcome outcome = oven.heat();
  if (outcome == OvenBake::Outcome::baked) start(OvenDone());
  if (outcome == OvenBake::Outcome::burnt) start(mixtureBurnt());
  oven.cool();
}

Routine level2::OvenCome() {
  co_await seconds(0.8F);
  slide(tray, kBesideOven, 0.8F);
  slide(oven.Oven, {4.08F, -0.7F}, 0.8F);
  co_await seconds(0.8F);
  offer(tray);
}

// The button is offered only after the tray has arrived. The oven's body is removed if it has one,
// so a missing body does no harm.
Routine level2::trayMoveInOven() {
  co_await oven.takeIn(tray, {3.78F, -1.11F}, 0.63F);
  start(btnOvenIndi());
  if (const auto body = oven.Oven->get<Body>()) body->remove();
}

Routine level2::btnOvenIndi() {
  co_await seconds(0.5F);
  oven.offerButton();
}

Routine level2::OvenDone() {
  oven.end();
  celebrate();
  co_await seconds(1.5F);
  start(trayComeOut());
}

Routine level2::mixtureBurnt() {
  oven.end();
  oven.burntPanel->show();
  co_await seconds(1);
}

// Retry and skip both go through takeOnce on the same panel, so a press that it refuses changes
// nothing.
void level2::retry() {
  if (!takeOnce(oven.burntPanel)) return;
  oven.startOver();
  start(btnOvenIndi());
}

// Goes on as if the cake were baked. OvenDone calls oven.end() again after mixtureBurnt has done
// so, so that call has to bear repeating.
void level2::skip() {
  if (takeOnce(oven.burntPanel)) start(OvenDone());
}

Routine level2::trayComeOut() {
  handIndi->hide();
  oven.setDoorOpen(true);
  dragSound->play();
  slide(tray, kBesideOven, 0.8F);
  // Undoes the 0.63 scale given in the oven. This takes 1 second, so the tray is still growing
  // when the door shuts at 0.7.
  resize(tray, {1, 1}, 1);
  co_await seconds(0.7F);
  oven.setDoorOpen(false);
  celebrate();
  co_await seconds(1);
  slideInWorld(oven.Oven, {14.08F, -0.7F});
  syringes.startCones();
}

}  // namespace game
