// Five fruits are cut, and go into the juicer's jug with powder, water, sugar and crushed ice.
#include "game/levels/level1/level1.h"

namespace game {
namespace {

constexpr Vec3 kPourerPlace{-2.75F, -0.75F};
// Same x as kPourerPlace and 10 lower, so a pourer leaves straight down.
constexpr Vec3 kPourerAway{-2.75F, -10.75F};
constexpr Vec3 kHammerAway{-0.48F, -10.74F};
constexpr Vec3 kIceBagPlace{-4.14F, -0.71F};

}  // namespace

void level1::addJuiceRules() {
  rules_.onPress(named("fruitKnife"), [](Obj knife) { pulse(knife, true); });
  rules_.onRelease(named("fruitKnife"), [](Obj knife) { pulse(knife, false); });
  rules_.onStay(
      named("fruitKnife"), tagged(kTargetTag), [this](Obj knife, Obj fruit) { ArrowCollider(knife, fruit); },
      TouchRules::Hand::kept);

  // The fruit plate and the four pourers share the lid, the hint and the arming of the jug. The
  // plate is dropped in one go, so it is neither tilted on press nor has a sound or stream to stop
  // on release.
  for (const char* name : {"plate2", "powder", "jug", "sugar", "wrapper"}) {
    rules_.onPress(named(name), [this](Obj item) {
      juicing().openLid(true);
      pointAt(juicer, 2.8F);
      arm(jugJuicer);
      pulse(item, false);
      if (item != plate2) item->setAngle(-50);
    });
    rules_.onRelease(named(name), [this](Obj item) {
      juicing().openLid(false);
      handIndi->hide();
      disarm(jugJuicer);
      pulse(item, true);
      if (item == plate2) return;
      item->setAngle(0);
      (item == jug ? waterSound : powderound)->stop();
      // The ice bag's stream is found at kIceStream; the others have theirs at 0.
      streamOf(item, item == wrapper ? kIceStream : 0)->stop();
    });
  }
  // The plate acts once, when contact begins. The pourers act on each report while contact lasts,
  // since their layers fill gradually.
  rules_.onBegin(named("plate2"), named("jugJuicer"), [this] { fruitMoveFun(); });
  rules_.onStay(named("powder"), named("jugJuicer"), [this] { powderPourFun(); });
  rules_.onStay(named("jug"), named("jugJuicer"), [this] { waterPourFun(); });
  rules_.onStay(named("sugar"), named("jugJuicer"), [this] { sugarPourFun(); });
  rules_.onStay(named("wrapper"), named("jugJuicer"), [this] { icePour(); });

  rules_.onPress(named("hammer"), [this](Obj item) {
    pointAt(wrapper, 1);
    arm(wrapper);
    pulse(item, false);
  });
  // Letting go early also ends the spin, sound and rattle that hammerMoveFun() starts again with
  // each report.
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

Routine level1::cuttingBoardCome() {
  slide(cutting.CuttingTray, {-0.01F, -1.04F});
  slide(cutting.knife, FruitCutting::kKnifeRest);
  co_await seconds(0.5F);
  offer(cutting.knife);
  cutFruit->play();
}

// Contacts that cut() turns down change nothing. The counter is read on both sides of
// countFruit(): before it for the place of the fruit just cut, after it for the fruit that slides
// in next. Swapping these steps would pair a fruit with the wrong place.
void level1::ArrowCollider(Obj /*obj*/, Obj collision) {
  if (!cutting.cut(collision)) return;
  // Only counts that have an entry in kSetAside are moved aside; the check keeps the lookup within
  // the table.
  if (kSetAside.hasIndex(cutting.counter)) cutting.setAside(cutting.counter, kSetAside[cutting.counter]);
  if (cutting.countFruit()) {
    start(setFruitz());
    return;
  }
  slide(cutting.FruitList[cutting.counter], kCuttingPlace, 0.6F);
  slide(cutting.knife, FruitCutting::kKnifeRest);
  pulse(cutting.knife, true);
}

Routine level1::setFruitz() {
  slide(cutting.knife, FruitCutting::kKnifeRest);
  co_await seconds(2);
  setFruit();
}

void level1::setFruit() {
  cutting.clearAway();
  start(juicerCome());
}

Routine level1::juicerCome() {
  co_await seconds(0.9F);
  // The cut fruit is shown on the plate before plateFruitBlink() slides the plate in.
  plate2->child(0)->show();
  slide(juicer, {3.64F, -1.28F});
  co_await seconds(0.5F);
  start(plateFruitBlink());
}

Routine level1::plateFruitBlink() {
  co_await seconds(0.5F);
  slide(plate2, {-1.36F, -1.29F});
  co_await seconds(0.5F);
  offer(plate2);
}

Routine level1::fruitMove() {
  // The powder is not sent for until the drop has run to its end.
  co_await dropByClip(plate2, jugJuicer, "putFruit", dragSound, 1.3F);
  start(powderCome());
}

Routine level1::powderCome() {
  co_await seconds(0.4F);
  slide(powder, kPourerPlace);
  co_await seconds(0.5F);
  offer(powder);
}

// Called for each contact report; pourIn() answers true when the pour is complete, and that starts
// the next step. The water, sugar and ice work the same way.
void level1::powderPourFun() {
  if (juicing().pourIn(powder, streamOf(powder), powderound, Juicing::kPowderLayer, kPourerPlace)) start(jugCome());
}

// The powder's box is still at the shared pouring place, so it leaves first, and the jug follows
// 0.8 seconds later into the same spot.
Routine level1::jugCome() {
  co_await seconds(0.4F);
  slide(powder, kPourerAway);
  co_await seconds(0.8F);
  slide(jug, kPourerPlace);
  co_await seconds(1);
  offer(jug);
}

void level1::waterPourFun() {
  if (juicing().pourIn(jug, streamOf(jug), waterSound, Juicing::kWaterLayer, kPourerPlace)) start(sugarCome());
}

Routine level1::sugarCome() {
  co_await seconds(0.4F);
  slide(jug, kPourerAway);
  co_await seconds(0.4F);
  slide(sugar, kPourerPlace);
  co_await seconds(0.5F);
  offer(sugar);
}

// Unlike the powder and the water, the sugar is given kPourerAway at once, so hammerBlink() has no
// slide for it.
void level1::sugarPourFun() {
  if (juicing().pourIn(sugar, streamOf(sugar), powderound, Juicing::kSugarLayer, kPourerAway)) start(hammerBlink());
}

Routine level1::hammerBlink() {
  co_await seconds(0.5F);
  slide(hammer, {-0.48F, -0.74F});
  co_await seconds(0.5F);
  slide(wrapper, kIceBagPlace);
  co_await seconds(0.5F);
  offer(hammer);
}

// Each report fades the whole ice out and the crushed ice in by one more share. Until fill()
// reports the end, nothing below the check runs.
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
  // The rattle moves the bag up and down by 0.13 and may be stopped in mid-swing, so the bag is
  // put back exactly where hammerBlink() placed it.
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

// The last ingredient: once the ice is in, the juicer's own step follows.
void level1::icePour() {
  if (juicing().pourIn(wrapper, streamOf(wrapper, kIceStream), powderound, Juicing::kIceLayer, kPourerAway))
    start(juicerIndi());
}

}  // namespace game
