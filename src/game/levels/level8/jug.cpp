// The juicer comes, the plate of cut fruit is tipped into its jug, and powder, water and sugar are poured after it.
#include "game/levels/level8/level8.h"

namespace game {
namespace {

// Runs juicing as a chain of steps. A routine slides a tool in and offers it, the rules from
// addJugRules call that tool's function while it touches jugJuicer, and once pourIn returns true
// the function starts the next routine. The powder, jug and sugar take turns at kPourerPlace, so
// each has to be sent off before the next slides in.
constexpr Vec3 kPourerPlace{-2.75F, -0.75F};
constexpr Vec3 kPourerAway{-2.75F, -10.75F};
constexpr float kPouringTilt = -50;
constexpr float kIceHandTilt = -42;

}  // namespace

void level8::addJugRules() {
  for (const char* name : {"plate2", "powder", "jug", "sugar", "bowlIce"}) {
    rules_.onPress(named(name), [this](Obj item) {
      juicing().openLid(true);
      // The hand is placed over the jug, but not shown.
      handIndi->setAngle(item == bowlIce ? kIceHandTilt : kHandTilt);
      handIndi->setPosition(juicer->position() + Vec3{0, 2.8F});
      arm(jugJuicer);
      pulse(item, false);
      if (item != plate2) item->setAngle(kPouringTilt);
    });
    rules_.onRelease(named(name), [this](Obj item) {
      handIndi->hide();
      disarm(jugJuicer);
      pulse(item, true);
      juicing().openLid(false);
      // The plate was not tilted on press, so it has no angle to restore; the tools below also
      // have a sound and a stream to stop, even when let go halfway through a pour.
      if (item == plate2) return;
      item->setAngle(0);
      (item == jug ? waterSound : powderound)->stop();
      streamOf(item, item == bowlIce ? kIceStream : 0)->stop();
    });
  }
  rules_.onBegin(named("plate2"), named("jugJuicer"), [this] { fruitMoveFun(); });
  rules_.onStay(named("plate2"), named("jugJuicer"), [this] { fruitMoveFun(); });
  rules_.onStay(named("powder"), named("jugJuicer"), [this] { powderPourFun(); });
  rules_.onStay(named("jug"), named("jugJuicer"), [this] { waterPourFun(); });
  rules_.onStay(named("sugar"), named("jugJuicer"), [this] { sugarPourFun(); });
}

Routine level8::juicerCome() {
  co_await seconds(0.9F);
  plate2->child(0)->show();
  slide(juicer, {3.64F, -1.28F});
  co_await seconds(0.5F);
  start(plateFruitBlink());
}

Routine level8::plateFruitBlink() {
  co_await seconds(0.5F);
  slide(plate2, {-1.36F, -1.29F});
  co_await seconds(0.5F);
  offer(plate2);
}

Routine level8::fruitMove() {
  co_await dropByClip(plate2, jugJuicer, "putFruit", dragSound, 1.3F);
  start(powderCome());
}

Routine level8::powderCome() {
  co_await seconds(0.4F);
  slide(powder, kPourerPlace);
  co_await seconds(0.5F);
  offer(powder);
}

void level8::powderPourFun() {
  if (juicing().pourIn(powder, streamOf(powder), powderound, Juicing::kPowderLayer, kPourerPlace)) start(jugCome22());
}

Routine level8::jugCome22() {
  co_await seconds(0.4F);
  // The jug is bound for the same spot, so the powder leaves first; the jug is offered 0.4 + 0.8 +
  // 1 = 2.2 seconds after the powder is done.
  slide(powder, kPourerAway);
  co_await seconds(0.8F);
  slide(jug, kPourerPlace);
  co_await seconds(1);
  offer(jug);
}

void level8::waterPourFun() {
  if (juicing().pourIn(jug, streamOf(jug), waterSound, Juicing::kWaterLayer, kPourerPlace)) start(sugarCome2());
}

Routine level8::sugarCome2() {
  co_await seconds(0.4F);
  slide(jug, kPourerAway);
  co_await seconds(0.4F);
  slide(sugar, kPourerPlace);
  co_await seconds(0.5F);
  offer(sugar);
}

void level8::sugarPourFun() {
  // The sugar is given kPourerAway where the powder and jug are given kPourerPlace: jugCome22 and
  // sugarCome2 slide those two off, but no routine here does so for the sugar.
  if (juicing().pourIn(sugar, streamOf(sugar), powderound, Juicing::kSugarLayer, kPourerAway)) start(fridgeCome());
}

}  // namespace game
