/*
 * Carries the sandwich from cutting the bread to the ketchup, and holds the touch rows up to
 * serving. The constructor publishes the routines in level.steps, where other families of steps
 * can start them; touches come in through the rows, and those that need time start a routine on
 * the level. A typical routine slides a thing in and offers it, and the touch that follows moves
 * the work on. meatCount, breadUCount and makerCounter tell which item or place is in turn, so
 * rows and routines must agree on when they change.
 */
#include "game/levels/kitchen/sandwich.h"

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/kitchen.h"
#include "game/levels/kitchen/pasta.h"

namespace game::kitchen {
namespace {

constexpr const char* kUntagged = "Untagged";

}  // namespace

// The stored lambdas capture this, so the object must stay alive at the same address for as long
// as the steps or the rows can be called.
Sandwich::Sandwich(levelFries& level) : level_(level) {
  level.steps.knifeCome4 = [this] { return knifeCome4(); };
  level.steps.oilCome4 = [this] { return oilCome4(); };
  level.steps.breadCuttingDone = [this] { return breadCuttingDone(); };
  level.steps.knifeCome5 = [this] { return knifeCome5(); };
  level.steps.meatZCome = [this] { return meatZCome(); };
  level.steps.plateVegCome = [this] { return plateVegCome(); };
  level.steps.ketchupCome = [this] { return ketchupCome(); };
  level.steps.breadUCome = [this] { return breadUCome(); };
  addRules(level.rules());
}

void Sandwich::addRules(TouchRules& rules) {
  rules.onStay(named("meatZ"), named("fryPan"), [this] { meatZMoveFun(); });

  rules.onPress(tagged(kFillingTag), [this](Obj button) { SelectbreadFIngredient(button); });
  rules.onPress(tagged(kFirstBreadTag), [this] { SpawnIng3(pointer().position()); });
  rules.onPress(tagged(kSecondBreadTag), [this] { SpawnIng4(pointer().position()); });

  // The top breads and the pressed sandwiches each go to the place of their own number.
  rules.onPress(named("breadU"), [this](Obj bread) {
    // The count is read at the moment of the press: with breadUCount at 1, cones[1] gets the hint
    // and is armed.
    const Obj place = level_.cones[breadUCount];
    level_.hintAt(place, {0, 1.7F});
    arm(place);
    pulse(bread, false);
  });
  rules.onRelease(named("breadU"), [this](Obj bread) {
    level_.handIndi->hide();
    // This disarms the place armed by the press only while breadUCount has not changed between the
    // two.
    disarm(level_.cones[breadUCount]);
    pulse(bread, true);
  });
  rules.onBegin(named("breadU"), tagged(kServingTag), [this](Obj, Obj place) { breadUMoveFun(place); });

  rules.onPress(named("breadB"), [this](Obj bread) {
    level_.hintAt(breadMaker, {0, 1.7F});
    arm(breadMaker);
    pulse(bread, false);
  });
  rules.onRelease(named("breadB"), [this](Obj bread) {
    level_.handIndi->hide();
    disarm(breadMaker);
    pulse(bread, true);
  });
  rules.onBegin(named("breadB"), named("breadMaker"), [this](Obj, Obj maker) { breadFMoveFun(maker); });
  rules.onPress(named("breadMaker"), [this] { makerOnFun(); });

  rules.onPress(tagged(kPressedTag), [this](Obj pressed) {
    const Obj place = level_.cones[makerCounter];
    level_.hintAt(place, {0, 1.7F});
    arm(place);
    pulse(pressed, false);
  });
  rules.onRelease(tagged(kPressedTag), [this](Obj pressed) {
    level_.handIndi->hide();
    disarm(level_.cones[makerCounter]);
    pulse(pressed, true);
  });
  rules.onBegin(tagged(kPressedTag), tagged(kServingTag), [this](Obj, Obj place) { sandwichMoveFun(place); });
}

void Sandwich::lock(Obj item) const {
  retire(item);
}

// A static coroutine taking its items by value, so they live in its own frame and stay valid
// across the waits.
Routine Sandwich::boardCome(Obj board, Obj knife, Obj arrow) {
  co_await seconds(1);
  arrow->show();
  slide(board, kPlaces.breadBoard, 0.4F);
  slide(knife, kPlaces.knife, 0.4F);
  co_await seconds(0.4F);
  offer(knife);
}

Routine Sandwich::knifeCome4() {
  Knife& knife = level_.knife;
  // Not a coroutine itself: the arrow for the current cut is chosen as soon as this is called,
  // before the one-second wait, and is kept in the knife's arrow4 for breadCuttingDone to use.
  knife.arrow4 = arrows4[knife.knife4Count];
  return boardCome(knife.cuttingBoard4, knife.knife4, knife.arrow4);
}

Routine Sandwich::oilCome4() {
  co_await seconds(0.4F);
  slide(level_.knife.knife4, kPlaces.knifeGone, 0.4F);
  slide(level_.pours.oil4, kPlaces.oil4);
  co_await seconds(0.4F);
  offer(level_.pours.oil4);
}

Routine Sandwich::breadCuttingDone() {
  co_await seconds(1);
  Knife& knife = level_.knife;
  knife.arrow4->show();
  slide(knife.cuttingBoard4, kPlaces.breadBoardGone, 0.4F);
  co_await seconds(0.4F);
  // Started only after the 0.4 seconds the board needs to slide out.
  level_.start(level_.steps.knifeCome3());
}

Routine Sandwich::knifeCome5() {
  const Knife& knife = level_.knife;
  return boardCome(knife.cuttingBoard5, knife.knife5, knife.arrow5);
}

Routine Sandwich::meatZCome() {
  co_await seconds(0.4F);
  slide(level_.knife.cuttingBoard5, kPlaces.meatBoardAside, 0.4F);
  offer(meatZ[meatCount]);
}

void Sandwich::meatZMoveFun() {
  level_.start(meatZMove());
}

Routine Sandwich::meatZMove() {
  // The slice and its picture in the pan share one index: slice 0 shows child 7, slice 1 child 8.
  // The count goes up only after the drop has finished, so the index holds until then.
  co_await dropPortion(level_, meatZ[meatCount], level_.fryPan, level_.fryPan->child(meatCount + kMeatInPan));
  ++meatCount;
  // After the first slice the count is 1 and the next is offered; after the second it is 2, so the
  // board leaves and the stove's button follows.
  if (meatCount > kSlices - 1) {
    slide(level_.knife.cuttingBoard5, kPlaces.breadBoardGone, 0.4F);
    level_.start(level_.steps.stoveBtnAni());
  } else {
    level_.start(meatZCome());
  }
}

Routine Sandwich::plateVegCome() {
  co_await seconds(0.4F);
  slide(plateVeg, kPlaces.plateVeg, 0.4F);
}

void Sandwich::SelectbreadFIngredient(Obj obj) {
  DecorationStage& stamps = level_.decoration.stage;
  // The choice must be stored before a bread is touched, since the stamp that follows takes no
  // filling as an argument.
  stamps.CurrentIng = obj->number();
  stamps.clickEffect->object()->setPosition(obj->position());
  stamps.clickEffect->play();
  level_.decApplySound->play();
  level_.burst();
  handIndi2->show();
  // Both breads are armed, as the filling may go on either.
  arm(breadF);
  arm(breadF2);
}

Obj Sandwich::stamp(Obj bread, Vec3 at) const {
  handIndi2->hide();
  const Obj filling = level_.decoration.stage.stamp(bread, at);
  filling->get<SpriteRenderer>()->masking = Masking::outside;
  // Shown from the first filling on, so one is enough to finish.
  tickBtn2->show();
  return filling;
}

void Sandwich::SpawnIng3(Vec3 pos) {
  temp3 = stamp(breadF, pos);
  SoundManager23::cheer();
}

void Sandwich::SpawnIng4(Vec3 pos) {
  temp4 = stamp(breadF2, pos);
}

// The tick acts once: the fillings are over, and their buttons and hand go with it.
void Sandwich::tickPress2() {
  if (!takeOnce(tickBtn2)) return;
  handIndi2->hide();
  for (const Obj button : plateVeg->children()) {
    // The plate may have other children, so only those tagged as fillings are disarmed.
    if (button->tag == kFillingTag) disarm(button);
  }
  slide(plateVeg, kPlaces.plateVegGone, 0.4F);
  for (const Obj bread : {breadF, breadF2}) {
    // Without its tag a bread no longer matches the rows that stamp on it.
    bread->tag = kUntagged;
    disarm(bread);
  }
  level_.start(ketchupCome());
}

Routine Sandwich::ketchupCome() {
  co_await seconds(1);
  slide(level_.pours.ketchup, kPlaces.ketchup, 0.4F);
  offer(level_.pours.ketchup);
}

}  // namespace game::kitchen
