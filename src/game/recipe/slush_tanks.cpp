/*
 * Moves the slush machine and its bowls, and turns contact reports of a held bowl into a filling
 * tank. `turn` picks the bowl, tank and fill that belong together, and `pouring` opens the bowls
 * to presses between the machine's coming and leaving. Both are references to the level's fields,
 * which is why const methods can change them.
 */
#include "game/recipe/slush_tanks.h"

namespace game {
namespace {

constexpr float kCarriedTilt = -65;
constexpr float kCarriedScale = 0.7F;
constexpr float kBelow = -10;

}  // namespace

void SlushTanks::addRows(TouchRules& rules, Match bowl, Match tank, std::function<void(Obj, Obj)> pour) const {
  rules.onPress(bowl.when([this] { return pouring; }), [this](Obj held) {
    level.pointAt(tanks[turn], handAbove);
    arm(tanks[turn]);
    pulse(held, false);
    held->setAngle(kCarriedTilt);
    held->setScale(kCarriedScale);
  });
  rules.onRelease(bowl, [this](Obj held) {
    level.handIndi->hide();
    disarm(tanks[turn]);
    pulse(held, true);
    held->setAngle(0);
    held->setScale(1);
    streamOf(held, stream)->stop();
    level.waterSound->stop();
  });
  rules.onStay(bowl, std::move(tank), std::move(pour));
}

void SlushTanks::lineUp(float drop) const {
  for (int i = 0; i < kTanks; ++i) slide(bowls[i], kBowlRow[i] + Vec3{0, drop});
}

Routine SlushTanks::machineComes() const {
  co_await seconds(0.8F);
  lineUp(kBelow);
  co_await seconds(0.5F);
  slide(machine, machinePlace);
  co_await seconds(0.5F);
  // The last pour leaves `turn` at 4, one past the final index, so a machine that comes again
  // offers bowl 3.
  if (turn == kTanks) turn = kTanks - 1;
  pouring = true;
  const Obj next = bowls[turn];
  slide(next, {-2.74F, -1.41F});
  offer(next);
}

void SlushTanks::pour(Obj held, Obj tank, const std::function<void()>& next, const std::function<void()>& done) const {
  if (!level.fill({.tool = bowls[turn],
                   .target = tank,
                   .sound = level.waterSound,
                   .stream = streamOf(held, stream),
                   .rate = 0.01F,
                   .fadesIn = {fills[turn]},
                   .rest = Vec3{0, -11}})) {
    return;
  }
  // `fill` has set the angle back to 0 but leaves the carried scale of 0.7, which is undone here.
  held->setScale(1);
  log::debug("jarCounterIncremnet");
  if (++turn < kTanks) {
    next();
  } else {
    done();
  }
}

Routine SlushTanks::machineLeaves() const {
  co_await seconds(1);
  slide(machine, {3.71F, 1.66F});
  co_await seconds(0.5F);
  // This sends all four bowls, so the poured ones also return from their resting spot to their own
  // columns.
  lineUp(kBelow);
  pouring = false;
  co_await seconds(0.5F);
}

}  // namespace game
