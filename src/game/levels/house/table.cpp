/*
 * Clears the table in two steps, basket then spray, and leads on to the sink. The basket's full
 * hook starts basketGo4, which sends it away and calls for the spray; sprayCome can also be
 * entered directly, skipping the basket.
 */
#include "game/levels/house/table.h"

#include "game/levels/house/house.h"

namespace game {
namespace {

constexpr int kSprayOrder = 80;

}  // namespace

// items is declared before level_ and so is built first; it must be given the parameter, not the
// member.
TableClearing::TableClearing(level2k& level)
    : items(level, {.tag = kItemTag, .basketName = "basket4", .items = kItems, .handAbove = 1.1F}), level_(level) {
  items.full = [this] { return basketGo4(); };
}

void TableClearing::addRules(TouchRules& rules) {
  items.addRules(rules);
  rules.onPress(named("spray"), [this](Obj held) {
    level_.pointAt(mat, 0, 0);
    // Replaces the place pointAt chose with one 1.4 to the left of the mat and 1.3 above it.
    level_.handIndi->setPosition(mat->position() + kHandBesideMat);
    pulse(held, false);
    arm(mat);
    held->setOrder(kSprayOrder);
    held->setAngle(kSprayTilt);
  });
  rules.onRelease(named("spray"), [this](Obj held) {
    tween::stop(germFridge);
    level_.handIndi->hide();
    pulse(held, true);
    disarm(mat);
    spraySound->stop();
    held->setAngle(0);
  });
  rules.onStay(named("spray"), named("mat"), [this] { sprayRub(); });
}

Routine TableClearing::tableItemCome() {
  co_await seconds(0.8F);
  tablePlates->show();
  for (const Obj item : items.items) item->show();
  tween::moveTo(items.basket, {.position = kPlaces.basket, .time = 0.6F, .ease = Ease::easeInCubic, .local = true});
  co_await seconds(1);
  items.offerAll();
}

Routine TableClearing::basketGo4() {
  tween::moveTo(items.basket, {.position = kPlaces.basketGone, .time = 0.6F, .ease = Ease::easeInCubic, .local = true});
  co_await seconds(1);
  level_.start(sprayCome());
}

Routine TableClearing::sprayCome() {
  tween::moveTo(spray, {.position = kPlaces.spray, .time = 0.4F, .ease = Ease::easeInCubic, .local = true});
  co_await seconds(0.8F);
  offer(spray);
}

void TableClearing::sprayRub() {
  const bool done = level_.fill(
      {.tool = spray, .target = mat, .sound = spraySound, .stream = streamOf(spray), .rate = kRate, .fadesOut = {mat}});
  if (!done) return;
  tween::moveTo(spray, {.position = kPlaces.sprayGone, .time = 0.4F, .ease = Ease::easeInCubic, .local = true});
  // The stage can finish with the spray still in hand, so the tilt of -20 is undone here as well
  // as on release.
  spray->setAngle(0);
  level_.CoinMove();
  level_.start(level_.sink.sinkCome());
}

}  // namespace game
