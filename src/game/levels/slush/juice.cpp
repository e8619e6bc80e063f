// Five fruits are cut, and go into the juicer's jug with powder, water, sugar and crushed ice.
#include "game/levels/slush/slush.h"

namespace game {
namespace {

constexpr Vec3 kHammerAway{-0.48F, -10.74F};
constexpr Vec3 kIceBagPlace{-4.14F, -0.71F};

}  // namespace

void level1::addJuiceRules() {
  cutting.addRules(rules_);
  cutting.links.next = [this] { return filling.juicerCome(); };

  filling.addRules(rules_, jugJuicer, {.name = "wrapper", .tilt = JugFilling::kPouringTilt, .streamChild = kIceStream},
                   [this](Obj) { pointAt(juicer, 2.8F); });
  rules_.onStay(named("wrapper"), named("jugJuicer"), [this] { icePour(); });

  rules_.onPress(named("hammer"), [this](Obj item) {
    pointAt(wrapper, 1);
    arm(wrapper);
    pulse(item, false);
  });
  rules_.onRelease(named("hammer"), [this](Obj item) {
    handIndi->hide();
    disarm(wrapper);
    pulse(item, true);
    spin(item, false);
    hammerSound->stop();
    tween::stop(wrapper);
  });
  rules_.onStay(named("hammer"), named("wrapper"), [this] { hammerMoveFun(); });
}

Routine level1::hammerBlink() {
  co_await seconds(0.5F);
  slide(hammer, {-0.48F, -0.74F});
  co_await seconds(0.5F);
  slide(wrapper, kIceBagPlace);
  co_await seconds(0.5F);
  offer(hammer);
}

void level1::hammerMoveFun() {
  rattle(wrapper, {0, 0.13F}, 0.3F);
  spin(hammer, true);
  if (!fill({.tool = hammer,
             .target = wrapper,
             .sound = hammerSound,
             .fadesIn = {wrapper->child(kCrushedIce)},
             .fadesOut = {wrapper->child(kWholeIce)}})) {
    return;
  }
  tween::stop(wrapper);
  wrapper->setLocalPosition(kIceBagPlace);
  spin(hammer, false);  // before the slide, which it would pause
  slide(hammer, kHammerAway);
  CoinMove();
  start(wrapperBlink());
}

Routine level1::wrapperBlink() {
  co_await seconds(0.5F);
  slide(hammer, kHammerAway);
  co_await seconds(0.5F);
  offer(wrapper);
}

void level1::icePour() {
  if (juicing().pourIn(wrapper, streamOf(wrapper, kIceStream), powderound, Juicing::kIceLayer, JugFilling::kPourerAway))
    start(juicerIndi());
}

}  // namespace game
