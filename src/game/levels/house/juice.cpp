// The breakfast's fruit juice, and the girl fed.
#include <string>

#include "game/levels/house/breakfast.h"
#include "game/levels/house/house.h"
#include "game/recipe/hold.h"

namespace game {
namespace {

constexpr Vec2 kShake{0, 0.13F};
constexpr float kShakeTime = 0.3F;
// Seconds that the needFood flag stays set. The sounds are stopped at the same moment, so a longer
// one is cut off.
constexpr float kEating = 2.5F;

}  // namespace

void Breakfast::addJuiceRules(TouchRules& rules) {
  rules.onPress(named("knife"), [this](Obj held) {
    level_.playHand("handIndiAqu");
    arm(plate2);
    pulse(held, true);
  });
  rules.onRelease(named("knife"), [this](Obj held) {
    level_.handIndi->show();
    disarm(plate2);
    pulse(held, true);
  });
  for (const char* name : {"plate2", "milk", "suagr"}) {
    rules.onPress(named(name), [this](Obj held) {
      level_.playHand("handIndiJuicer");
      // The jug is armed from the press of an ingredient to its release, so that it takes part
      // only during a drag.
      arm(jug);
      pulse(held, false);
    });
  }
  for (const char* name : {"milk", "plate2"}) {
    rules.onRelease(named(name), [this](Obj held) {
      level_.handIndi->hide();
      disarm(jug);
      pulse(held, true);
    });
  }
  // The hand learns its next clip while it is out of sight.
  rules.onRelease(named("suagr"), [this](Obj held) {
    level_.playHand("handIndiJuicer");
    level_.handIndi->hide();
    disarm(jug);
    pulse(held, true);
  });
  rules.pin(named("juicer"));
  // The juicer works as a button: the press starts the juicing and the release halts it.
  rules.onPress(named("juicer"), [this] { level_.start(juicerAqking()); });
  rules.onRelease(named("juicer"), [this] {
    level_.handIndi->show();
    level_.start(juicerWorkingStop());
  });
  // Let go, a food is asked for again, as it was when it was picked up.
  const auto askForFood = [this](Obj held) {
    level_.playHand("handIndiMouth");
    // The pulse goes to the food whose turn it is, by itemDropCount, which is also the one that
    // foodMove will serve.
    pulse(food[level_.itemDropCount], false);
    arm(mouthCollider);
    held->get<DragTool>()->itemOrder = held->order();
  };
  rules.onPress(tagged("food"), askForFood);
  rules.onRelease(tagged("food"), askForFood);

  // The step started by a contact first disarms both partners, so the same contact does not set it
  // off again while its clip plays.
  rules.onBegin(named("knife"), named("plate2"), [this] { level_.start(knifeMove()); });
  rules.onBegin(named("plate2"), named("jug"), [this] { level_.start(fruitMove()); });
  rules.onBegin(named("milk"), named("jug"), [this] { level_.start(milkPour()); });
  rules.onBegin(named("suagr"), named("jug"), [this] { level_.start(sugarPour()); });
  rules.onBegin(tagged("food"), named("mouthCollider"), [this] { level_.start(foodMove()); });
}

// The fruit, cut twice.

Routine Breakfast::foodCome3() {
  slide(plate2, kPlaces.fruitPlate);
  co_await seconds(0.1F);
  level_.start(knifeBlink());
}

Routine Breakfast::knifeBlink() {
  co_await seconds(0.1F);
  // Needed for the second cut: knifeMove has sent the plate away by then, and this routine, not
  // foodCome3, is what brings it back.
  slide(plate2, kPlaces.fruitPlate);
  slide(knife, kPlaces.knife);
  co_await seconds(0.5F);
  offer(knife);
}

Routine Breakfast::knifeMove() {
  level_.handIndi->hide();
  // The knife is taken out of play before its clip, and the plate with it, so that a finger still
  // down does not go on with the drag.
  disarm(knife);
  freeze(knife);
  disarm(plate2);
  co_await seconds(0.1F);
  // The count goes up only after the cut, hence the + 1: knifeCount 0 plays "knifeMove1" and 1
  // plays "knifeMove2".
  level_.tableClips().play("knifeMove" + std::to_string(knifeCount + 1));
  level_.knifeSound->play();
  co_await seconds(2);
  level_.knifeSound->stop();
  co_await seconds(0.5F);
  ++knifeCount;
  level_.celebrate();
  co_await seconds(0.5F);
  slide(plate2, kPlaces.fruitPlateGone);
  // After the first cut the count is 1: the plate's picture changes while it is away and the knife
  // is offered again. After the second it is 2, and the juicer comes.
  if (knifeCount == 1) {
    co_await seconds(0.5F);
    plate2->child(0)->hide();
    plate2->child(1)->show();
    co_await seconds(0.5F);
    level_.start(knifeBlink());
    co_return;
  }
  co_await seconds(1);
  level_.start(juicerCome());
}

// Into the jug.

Routine Breakfast::juicerCome() {
  plate2->child(0)->show();
  slide(plate2, kPlaces.plateByJuicer);
  slide(juicer, kPlaces.juicer);
  slide(milk, kPlaces.milk);
  slide(sugar, kPlaces.sugar);
  co_await seconds(0.1F);
  level_.start(plateFruitBlink());
}

Routine Breakfast::fruitMove() {
  // With false this disarms both, ahead of the clip that puts the fruit into the jug.
  armAll({jug, plate2}, false);
  pulse(plate2, false);
  freeze(plate2);
  co_await seconds(0.1F);
  level_.tableClips().play("putFruit");
  deagSound->play();
  co_await seconds(1.9F);
  level_.celebrate();
  level_.start(milkBlink());
}

Routine Breakfast::milkPour() {
  // The next step is passed as a callback, so the sugar's routine is created only when the pouring
  // calls for it, not along with this one.
  return pourStep(milk, {jug, milk}, "milkMove", milkSound, [this] { return sugarBlink(); });
}

Routine Breakfast::sugarPour() {
  return pourStep(sugar, {jug, sugar}, "sugarMove", sugarSound, [this] { return juicerIndi(); });
}

Routine Breakfast::juicerIndi() {
  return hintStep(0.5F, "handIndiJug", juicer);
}

// The juicer, held.

Routine Breakfast::juicerAqking() {
  level_.handIndi->hide();
  // Raised before the wait, so the bar already fills during these 0.1 s, and a quick release has a
  // flag to clear.
  isJuicerWorking = true;
  co_await seconds(0.1F);
  // A tap shorter than the wait has let go already: nothing starts after its stop.
  if (!isJuicerWorking) co_return;
  juicerSound->play();
  juicerParticle->play();
  rattle(juicer, kShake, kShakeTime);
  rattle(fruits, kShake, kShakeTime);
}

Routine Breakfast::juicerWorkingStop() {
  // Lowered first, which halts juicerTick. The bar is left as it is, so the next press carries on
  // from there.
  isJuicerWorking = false;
  juicerParticle->stop();
  juicerSound->stop();
  co_await seconds(0.1F);
  level_.handIndi->show();
  level_.handIndi->get<Animation>()->play();
  stopTweens({juicer, fruits});
}

void Breakfast::juicerTick() {
  if (!isJuicerWorking) return;
  // Tested before the bar advances, so the end is noticed in the frame after the limit is passed.
  // At 0.002 a frame a whole bar would take 500 frames of holding, counted across several presses.
  if (level_.statusSlider->value() > Hold::kDoneAbove) {
    level_.start(juicer2Done());
    return;
  }
  level_.advanceBar(kJuiceRate);
}

Routine Breakfast::juicer2Done() {
  stopTweens({juicer, fruits});
  level_.clearBar();
  // This has to come before the wait below: while the flag is up, juicerTick goes on filling the
  // bar that was just cleared.
  isJuicerWorking = false;
  disarm(juicer);
  freeze(juicer);
  level_.celebrate();
  level_.handIndi->hide();
  juicerSound->stop();
  juicerParticle->stop();
  co_await seconds(2);
  level_.start(juicerDone());
}

// This and the similar methods below are plain calls that start the same routines as the touch
// rules do.
void Breakfast::knifeMoveFun() {
  level_.start(knifeMove());
}
void Breakfast::fruitMoveFun() {
  level_.start(fruitMove());
}
void Breakfast::milkPourFun() {
  level_.start(milkPour());
}
void Breakfast::sugarPourFun() {
  level_.start(sugarPour());
}
void Breakfast::juicerAqkingFun() {
  level_.start(juicerAqking());
}
void Breakfast::juicer2WorkingStopFun() {
  level_.start(juicerWorkingStop());
}

// The girl is fed.

Routine Breakfast::juicerDone() {
  slide(juicer, kPlaces.juicerGone);
  slide(milk, kPlaces.milkGone);
  slide(sugar, kPlaces.sugarGone);
  co_await seconds(1);
  // From here the count is the index of the food to be eaten, so it must start at 0 whatever an
  // earlier stage left in it.
  level_.itemDropCount = 0;
  for (int i = 0; i < kFoods; ++i) slide(plates[i], kPlaces.plates[i]);
  co_await seconds(0.8F);
  level_.start(foodBlink());
}

Routine Breakfast::foodBlink() {
  for (int i = 0; i < kFoods; ++i) slide(plates[i], kPlaces.plates[i]);
  co_await seconds(0.1F);
  // Only the food whose turn it is gets armed, which keeps the order of the three fixed.
  arm(food[level_.itemDropCount]);
  pulse(food[level_.itemDropCount], true);
}

Routine Breakfast::foodMove() {
  // Kept from before the waits, because the count moves on below while the last test still needs
  // the food just eaten. With i = 0 "eat1" plays and food 1 is offered next; with i = 2 "eat3"
  // plays with the drinking sound and the table is cleared.
  const int i = level_.itemDropCount;
  disarm(mouthCollider);
  disarm(food[i]);
  freeze(food[i]);
  level_.tableClips().play("eat" + std::to_string(i + 1));
  co_await seconds(0.5F);
  girlAnimator->setFlag("needFood", true);
  (i == kFoods - 1 ? drinkSound : eatSound)->play();
  co_await seconds(kEating);
  girlAnimator->setFlag("needFood", false);
  // Just one of the two was started; stopping both saves asking which.
  eatSound->stop();
  drinkSound->stop();
  co_await seconds(0.1F);
  level_.celebrate();
  ++level_.itemDropCount;
  if (i != kFoods - 1) {
    level_.start(foodBlink());
    co_return;
  }
  co_await seconds(1.3F);
  for (int p = 0; p < kFoods; ++p) slide(plates[p], kPlaces.platesGone[p]);
  level_.itemCount = 0;
  // The count stands at 3 here, one past the last food. The level's other stages use the same
  // counters, so both are zeroed before the table stage starts.
  level_.itemDropCount = 0;
  level_.CoinMove();
  level_.start(level_.table.tableItemCome());
}

void Breakfast::foodMoveFun() {
  level_.start(foodMove());
}

}  // namespace game
