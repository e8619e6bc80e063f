// The three dishes' plates are one road with a row each. The plate in place is read only after the plate-in's first
// wait, so a drop can send the old plate out, start the next plate-in and only then count the plate.
#include "game/levels/kitchen/salad.h"

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/bowl.h"
#include "game/levels/kitchen/burger.h"
#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {
namespace {

constexpr Vec3 kDown{0, -10};

// How large a thing is drawn, across: its own scale and that of everything it lies on.
float drawnWidth(Obj thing) {
  float width = 1;
  for (Obj at = thing; at; at = at->parent()) width *= at->scale().x;
  return width;
}
constexpr Salad::Plates kBurgerPlates{&Salad::plateS,        &Salad::platesSalad,           &Salad::plateCount,
                                      Salad::kBurgerPlateIn, Salad::kBurgerPlateIn + kDown, &Salad::salad,
                                      &Salad::saldB};
constexpr Salad::Plates kOmelettePlates{&Salad::plateE,      &Salad::platesVegeE,         &Salad::saladCount,
                                        Salad::kSidePlateIn, Salad::kSidePlateIn + kDown, &Salad::saladE,
                                        &Salad::saldD};
constexpr Salad::Plates kPastaPlates{&Salad::plateP,      &Salad::platesVegeP,         &Salad::saladCount,
                                     Salad::kSidePlateIn, Salad::kSidePlateIn + kDown, &Salad::saladP,
                                     &Salad::saldF};

constexpr Vec3 kTrayBesideStove{4.48F, -0.49F};
constexpr int kFriedOrder = 41;
// Close together in the middle of the table, clear of the diners beside them.
constexpr Vec3 kBurgerServed[]{{1.62F, -1.75F}, {-1.5F, -1.75F}};
constexpr Vec3 kPouredAway{-1.12F, -11.52F};
constexpr float kPourTilt = 44;
constexpr Vec2 kHintOverPlate{0, 0.8F};
constexpr Vec2 kHintOverTarget{0, 1};
constexpr Vec2 kHintOverStove{-0.4F, 1.9F};

}  // namespace

Salad::Salad(levelFries& kitchen) : kitchen_(kitchen) {
  Steps& steps = kitchen.steps;
  steps.stoveWorkingCome3 = [this] { return stoveWorkingCome3(); };
  steps.plateScome = [this] { return plateScome(); };
  steps.bowlCome4 = [this] { return bowlCome4(); };
  steps.plateEcome = [this] { return plateEcome(); };
  steps.mixerCome2 = [this] { return mixerCome2(); };
  steps.bowlCome2 = [this] { return bowlCome2(); };
  steps.platePcome = [this] { return platePcome(); };
  addRules();
}

void Salad::addRules() {
  TouchRules& rules = kitchen_.rules();
  // A portion held shows the hand over where it goes; let go, the hand is back over its plate.
  rules.onPress(tagged(kBurgerPortionTag), [this] {
    kitchen_.hintAt(saladCollider, kHintOverTarget);
    arm(saladCollider);
  });
  rules.onRelease(tagged(kBurgerPortionTag), [this] {
    kitchen_.hintAt(plateS, kHintOverPlate);
    disarm(saladCollider);
  });
  rules.onBegin(
      tagged(kBurgerPortionTag), tagged(kServingTag), [this] { saladMoveFun(); }, TouchRules::Hand::kept);

  rules.onPress(tagged(kOmelettePortionTag), [this] {
    kitchen_.hintAt(kitchen_.bowl, kHintOverTarget);
    arm(kitchen_.bowl);
  });
  rules.onRelease(tagged(kOmelettePortionTag), [this] {
    kitchen_.hintAt(kitchen_.bowl, kHintOverPlate);
    disarm(kitchen_.bowl);
  });
  rules.onBegin(
      tagged(kOmelettePortionTag), named("bowl"), [this] { saladEMoveFun(); }, TouchRules::Hand::kept);

  // The pouring bowl stays still once it is put down.
  rules.onPress(named("bowl2"), [this](Obj held) {
    kitchen_.hintAt(kitchen_.stove, kHintOverStove);
    arm(kitchen_.stove);
    pulse(held, false);
  });
  rules.onRelease(named("bowl2"), [this](Obj held) {
    kitchen_.handIndi->hide();
    disarm(kitchen_.stove);
    pulse(held, false);
  });
  rules.onBegin(named("bowl2"), named("stove"), [this] { putEggInfryPanFun(); });

  rules.onPress(tagged(kPastaPortionTag), [this] {
    kitchen_.hintAt(kitchen_.fryPan, kHintOverTarget);
    arm(kitchen_.fryPan);
  });
  rules.onRelease(tagged(kPastaPortionTag), [this] {
    kitchen_.hintAt(kitchen_.fryPan, kHintOverPlate);
    disarm(kitchen_.fryPan);
  });
  rules.onBegin(
      tagged(kPastaPortionTag), named("fryPan"), [this] { saladPMoveFun(); }, TouchRules::Hand::kept);
}

// The shaped patties go to the pan from the tray, drawn over it.
Routine Salad::stoveWorkingCome3() {
  co_await seconds(0.5F);
  const Obj tray = kitchen_.burger.tray;
  kitchen_.cutsParent = {tray->child(Burger::kFirstBatch), tray->child(Burger::kSecondBatch)};
  const Obj first = kitchen_.cutsParent[0];
  const Obj second = kitchen_.cutsParent[1];
  first->show();
  second->show();
  for (int i = 0; i < first->childCount(); ++i) {
    first->child(i)->setOrder(kFriedOrder);
    second->child(i)->setOrder(kFriedOrder);
  }
  slide(tray, kTrayBesideStove);
  kitchen_.start(kitchen_.steps.stoveCome());
}

Routine Salad::plateIn(const Plates& plates) {
  co_await seconds(0.5F);
  const Obj plate = (this->*plates.plates)[this->*plates.plateIndex];
  this->*plates.plate = plate;
  slide(plate, plates.in);
  co_await seconds(0.5F);
  kitchen_.hintAt(plate, kHintOverPlate);
  const Obj portion = (this->*plates.portions)[saladCount];
  portion->show();
  arm(portion);
  freeze(portion, false);
  // A burger's plate brings two portions, and both are seen on it from the start; the second is taken in its turn.
  if (plates.placed == &Salad::saldB && saladCount + 1 < static_cast<int>(salad.size())) salad[saladCount + 1]->show();
}

// The portion lands where the finger let it touch: it glides from there onto its place on the dish, shrinking to the
// dish's size, so that it is seen going on rather than jumping there.
Routine Salad::place(const Plates& plates, Obj target) {
  constexpr float kLanding = 0.3F;
  disarm(target);
  const Obj portion = (this->*plates.portions)[saladCount];
  const Obj placed = (this->*plates.placed)[saladCount];
  disarm(portion);
  freeze(portion);
  kitchen_.handIndi->hide();
  kitchen_.dragSound->play();
  const float held = drawnWidth(portion);
  if (held != 0) resize(portion, portion->scale() * (drawnWidth(placed) / held), kLanding);
  slideInWorld(portion, placed->position() + Vec3{0, 0.25F}, kLanding);
  co_await seconds(kLanding);
  portion->hide();
  placed->show();
  kitchen_.burst();
  SoundManager23::cheer();
}

Routine Salad::plateScome() {
  return plateIn(kBurgerPlates);
}

void Salad::saladMoveFun() {
  kitchen_.start(saladMove());
}

// The first portion of each plate goes onto the first burger, the second onto the other.
Routine Salad::saladMove() {
  co_await place(kBurgerPlates, saladCollider);
  co_await seconds(0.5F);
  const int placed = ++saladCount;
  if (placed % 2 == 1) {
    saladCollider = kitchen_.cones[1];
    const Obj next = salad[placed];
    next->show();
    arm(next);
    freeze(next, false);
    co_return;
  }
  slide(plateS, kBurgerPlates.gone);
  if (placed < kBurgerPortions) {
    kitchen_.start(plateScome());
    ++plateCount;
    saladCollider = kitchen_.cones[0];
    co_return;
  }

  // Both burgers are made: they are served to the diners.
  co_await seconds(0.5F);
  kitchen_.table1->hide();
  kitchen_.table2->show();
  disarm(kitchen_.cones[0]);
  disarm(kitchen_.cones[1]);
  for (const Obj diner : kitchen_.characters) diner->show();
  slide(kitchen_.cones[0], kBurgerServed[0], 0.4F);
  slide(kitchen_.cones[1], kBurgerServed[1], 0.4F);
  co_await seconds(0.4F);
  kitchen_.start(kitchen_.steps.eatWorking3());
}

Routine Salad::placeOne(const Plates& plates, Obj target) {
  co_await place(plates, target);
  co_await seconds(0.5F);
  slide(this->*plates.plate, plates.gone);
  if (++saladCount < kPortions) {
    kitchen_.start(plateIn(plates));
    co_return;
  }
  co_await seconds(0.4F);
  kitchen_.start(&plates == &kOmelettePlates ? mixerCome2() : kitchen_.steps.saltZCome());
}

Routine Salad::bowlCome4() {
  slide(kitchen_.bowl, kEggBowlIn);
  co_await seconds(0.4F);
  kitchen_.start(kitchen_.steps.eggCome());
}

Routine Salad::plateEcome() {
  return plateIn(kOmelettePlates);
}

void Salad::saladEMoveFun() {
  kitchen_.start(saladEMove());
}

Routine Salad::saladEMove() {
  return placeOne(kOmelettePlates, kitchen_.bowl);
}

Routine Salad::mixerCome2() {
  const Obj mixer2 = kitchen_.stirring.mixer2;
  slide(mixer2, Bowl::kMixerIn);
  co_await seconds(0.5F);
  offer(mixer2);
}

// The bowl takes the pouring bowl's place and size, and the two change over before it gets there.
Routine Salad::bowlCome2() {
  const Obj bowl2 = kitchen_.stirring.bowl2;
  co_await seconds(0.2F);
  slideInWorld(kitchen_.bowl, bowl2->position());
  resize(kitchen_.bowl, bowl2->scale());
  co_await seconds(0.2F);
  kitchen_.bowl->hide();
  bowl2->show();
  offer(bowl2);
}

void Salad::putEggInfryPanFun() {
  kitchen_.start(putEggInfryPan());
}

// The stove goes off with the pan: it is lit only once the oil is in.
Routine Salad::putEggInfryPan() {
  const Obj bowl2 = kitchen_.stirring.bowl2;
  disarm(kitchen_.fryPan);
  disarm(kitchen_.stove);
  retire(bowl2);
  co_await seconds(0.1F);
  kitchen_.dragSound->play();
  bowl2->setAngle(kPourTilt);
  slide(bowl2, kPourFrom, 0.3F);
  co_await seconds(0.3F);
  kitchen_.dragSound->play();
  slideInWorld(bowl2->child(0), kitchen_.fryPan->position(), 0.3F);
  co_await seconds(0.3F);
  bowl2->child(0)->hide();
  kitchen_.cutsParent[0]->show();
  kitchen_.cutsParent[1]->show();
  co_await seconds(0.2F);
  bowl2->setAngle(0);
  slide(bowl2, kPouredAway, 0.3F);
  co_await seconds(0.3F);
  kitchen_.cheer();
  kitchen_.start(kitchen_.steps.oilCome());
}

Routine Salad::platePcome() {
  return plateIn(kPastaPlates);
}

void Salad::saladPMoveFun() {
  kitchen_.start(saladPMove());
}

Routine Salad::saladPMove() {
  return placeOne(kPastaPlates, kitchen_.fryPan);
}

}  // namespace game::kitchen
