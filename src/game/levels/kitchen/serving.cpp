// The slotted spoon, the two servings, and the shakers that come to salt the fries.
#include "game/levels/kitchen/serving.h"

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/kitchen.h"
#include "game/recipe/verbs.h"

namespace game::kitchen {
namespace {

using Dish = levelFries::Dish;

constexpr Vec3 kOverServing{0.7F, 1};
constexpr Vec3 kStoveGone{-2.96F, -10.47F};
constexpr Vec3 kSpoonGone{-1.78F, -10.27F};
constexpr float kServingTime = 0.7F;

}  // namespace

Serving::Serving(levelFries& kitchen) : kitchen_(kitchen) {
  // Both links capture this, so the object has to stay alive and in place for as long as a step
  // may be started through them.
  kitchen.steps.spoonD2Come = [this] { return spoonD2Come(); };
  kitchen.steps.saltCome = [this] { return saltCome(); };
  addRules();
}

void Serving::addRules() {
  levelFries& k = kitchen_;
  k.rules().onPress(named("spoonD2"), [&k](Obj spoon) {
    // itemCount picks the serving being filled, 0 and then 1. Only that one is armed here, while
    // the contact rule below goes by name alone.
    const Obj serving = k.cones[k.itemCount];
    k.hintAt(serving, {-0.4F, 1.8F});
    arm(serving);
    pulse(spoon, false);
  });
  k.rules().onRelease(named("spoonD2"), [&k](Obj spoon) {
    k.handIndi->hide();
    disarm(k.cones[k.itemCount]);
    pulse(spoon, true);
  });
  k.rules().onBegin(named("spoonD2"), named(kServingName), [this] { spoond2MoveFun(); });
}

const Serving::Rows& Serving::rows() const {
  // The fries have no case of their own: they, and a dish not listed here, take the default row.
  switch (kitchen_.dish()) {
    case Dish::burger:
      return kBurger;
    case Dish::omelette:
      return kOmelette;
    case Dish::pasta:
      return kPasta;
    case Dish::sandwich:
      return kSandwich;
    case Dish::potatoEgg:
      return kPotatoEgg;
    default:
      return kFries;
  }
}

void Serving::goOn() {
  levelFries& k = kitchen_;
  switch (k.dish()) {
    case Dish::fries:
      // The first serving is made the current cup before the shaker's step starts.
      k.pours.cup = k.cones[0];
      k.start(saltCome());
      break;
    case Dish::burger:
      k.start(k.steps.plateScome());
      break;
    case Dish::omelette:
      k.start(k.steps.eatWorking4());
      break;
    case Dish::pasta:
      k.start(k.steps.eatWorking5());
      break;
    case Dish::potatoEgg:
      k.start(k.steps.decGridCome());
      break;
    case Dish::sandwich:
      k.start(k.steps.plateVegCome());
      break;
    default:
      break;
  }
}

void Serving::placeServings(const Pair& places) const {
  for (int i = 0; i < kServingCount; ++i) slide(kitchen_.cones[i], places[i], kServingTime);
}

// Runs once for each portion. The spoon's load appears in the same step in which the portion
// numbered itemCount vanishes from the pan, so the food seems to pass from one to the other. On
// the second run the servings are sent to the places they already have.
Routine Serving::spoonD2Come() {
  levelFries& k = kitchen_;
  co_await seconds(0.5F);
  placeServings(rows().whileServing);
  spoonD2->child(0)->show();
  k.cutsParent[k.itemCount]->hide();
  slide(spoonD2, kSpoonReady);
  co_await seconds(0.5F);
  offer(spoonD2);
}

void Serving::spoond2MoveFun() {
  kitchen_.start(spoond2Move());
}

Routine Serving::spoond2Move() {
  levelFries& k = kitchen_;
  // Kept from before the first wait, because itemCount moves on further down.
  const Obj serving = k.cones[k.itemCount];
  disarm(serving);
  retire(spoonD2);
  co_await seconds(0.1F);

  k.dragSound->play();
  // The spoon stands at the top of the scene, so the serving's world place is one of its own.
  slide(spoonD2, serving->position() + kOverServing, 0.3F);
  co_await seconds(0.4F);

  spoonD2->child(0)->hide();
  (rows().foodDeeper ? serving->child(0)->child(0) : serving->child(0))->show();
  slide(spoonD2, kSpoonReady);
  co_await seconds(0.3F);

  k.cheer();
  // The first portion takes the count from 0 to 1 and calls the spoon back for another round. The
  // second takes it to 2, so the routine goes on, clears the count and sends the stove and spoon
  // away.
  if (++k.itemCount == 1) {
    k.start(spoonD2Come());
    co_return;
  }
  k.itemCount = 0;
  co_await seconds(0.5F);

  slide(k.stove, kStoveGone);
  slide(spoonD2, kSpoonGone);
  if (rows().changesTable) {
    k.table1->hide();
    k.table2->show();
    for (const Obj diner : k.characters) diner->show();
  }
  // The sandwich's row has no later places, so its servings stay where they were filled; the
  // burger's later places equal its earlier ones.
  if (rows().after) placeServings(*rows().after);
  goOn();
}

// Not a coroutine itself: the shaker is chosen by saltCount at the moment of the call, and the
// routine handed back is the one from bringIn().
Routine Serving::saltCome() {
  Pours& pours = kitchen_.pours;
  pours.salt = pours.salts[pours.saltCount];
  return bringIn(pours.salt, Pours::kPlaces.saltRest, 0.8F, 0.4F);
}

}  // namespace game::kitchen
