// The shapes come one at a time, except that after the second lands the bowl leaves and the last two wait together;
// an outline shows while its shape is held, and stands for the shape once it has landed.
#include "game/levels/kitchen/burger.h"

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {
namespace {

// Brings the meat in and out, then has four patties shaped one after another. trayCome offers the
// first shape, pressing it brings up the outline of the same index, and contact with an outline
// starts shapeMove, which offers the next shape or clears the tray and starts knifeCome3.
// shapeCount ties these together: it picks both the shape and its outline, so it may change only
// between two shapes.
constexpr Vec3 kMeatGone{4.8F, -10.27F};
constexpr Vec3 kCutMeatDrop{0, -15};
constexpr Vec3 kBowlBesideTray{4.59F, -0.57F};
constexpr Vec3 kBowlAway{4.59F, -20.57F};  // after the second shape
constexpr Vec3 kBowlGone{4.59F, -10.57F};
constexpr Vec3 kTrayIn{-2.55F, -0.66F};
constexpr Vec3 kTrayGone{-2.55F, -10.66F};
constexpr Vec3 kOutlineFalls{0, -10};
constexpr Vec2 kHintOverShape{0, 0.8F};

}  // namespace

Burger::Burger(levelFries& kitchen) : kitchen_(kitchen) {
  kitchen.steps.meatCome = [this] { return meatCome(); };
  kitchen.steps.meatDone = [this] { return meatDone(); };
  kitchen.steps.trayCome = [this] { return trayCome(); };
  addRules();
}

// The handlers read shapeCount when they fire, not when they are added, so one set of rules serves
// all four shapes.
void Burger::addRules() {
  TouchRules& rules = kitchen_.rules();
  rules.onPress(tagged(kShapeTag), [this] {
    kitchen_.handIndi->hide();
    const Obj outline = shaesShadow[shapeCount];
    outline->show();
    arm(outline);
  });
  rules.onRelease(tagged(kShapeTag), [this] {
    kitchen_.handIndi->show();
    const Obj outline = shaesShadow[shapeCount];
    outline->hide();
    disarm(outline);
  });
  rules.onBegin(
      tagged(kShapeTag), tagged(kOutlineTag), [this](Obj shape, Obj outline) { shapeMoveFun(shape, outline); },
      TouchRules::Hand::kept);
}

Routine Burger::meatCome() {
  slide(meatParent, kMeatIn);
  co_await seconds(0.5F);
  kitchen_.start(kitchen_.steps.machineCome());
}

// The minced meat drops out of sight with the meat, wherever each heap lies.
Routine Burger::meatDone() {
  slide(meatParent, kMeatGone);
  for (const Obj minced : kitchen_.cutsParent) slide(minced, minced->position() + kCutMeatDrop);
  co_await seconds(0.5F);
  kitchen_.start(kitchen_.steps.bowlCome());
}

Routine Burger::trayCome() {
  co_await seconds(0.5F);
  slide(kitchen_.bowl, kBowlBesideTray);
  slide(tray, kTrayIn);
  co_await seconds(0.5F);
  offerShape();
}

// Indexes shapes with shapeCount unchecked, so the count must be below kShapes. It is 0 when the
// tray first comes, and shapeMove tests it before calling here.
void Burger::offerShape() const {
  const Obj shape = shapes[shapeCount];
  kitchen_.hintAt(shape, kHintOverShape);
  shape->show();
  arm(shape);
  freeze(shape, false);
}

void Burger::shapeMoveFun(Obj currentShape, Obj collision) {
  kitchen_.start(shapeMove(currentShape, collision));
}

// Both objects are disarmed before the first wait, so the landed pair is out of play while the
// routine sleeps and shapeCount still points at it.
Routine Burger::shapeMove(Obj currentShape, Obj collision) {
  disarm(collision);
  disarm(currentShape);
  freeze(currentShape);
  currentShape->hide();
  collision->get<SpriteRenderer>()->color = Color{};
  kitchen_.burst();
  SoundManager23::cheer();
  kitchen_.handIndi->hide();
  kitchen_.dragSound->play();
  co_await seconds(0.8F);

  // Counts 1, 2 and 3 offer another shape; 4 falls through to the ending. At 2 the bowl leaves and
  // shapes[3] is only shown: it is armed when the count reaches 3.
  if (++shapeCount < kShapes) {
    if (shapeCount == 2) slide(kitchen_.bowl, kBowlAway);
    co_await seconds(0.5F);
    // The last two shapes wait together.
    if (shapeCount == 2) shapes[3]->show();
    offerShape();
    co_return;
  }

  shapeCount = 0;
  shaesShadow[0]->hide();
  shaesShadow[1]->hide();
  for (const Obj outline : {shaesShadow[2], shaesShadow[3]}) {
    tween::shakePosition(
        outline, {.y = 0.16F, .time = 0.4F, .delay = 0.2F, .ease = Ease::easeOutElastic, .loop = Loop::pingPong});
  }
  co_await seconds(3.5F);
  // The shake loops, so it has to be stopped before the same outlines slide down; otherwise both
  // tweens would write their position.
  stopTweens({shaesShadow[2], shaesShadow[3]});
  tray->child(kFirstBatch)->show();
  tray->child(kSecondBatch)->show();
  kitchen_.dragSound->play();
  slideInWorld(shaesShadow[2], shaesShadow[2]->position() + kOutlineFalls);
  co_await seconds(0.5F);
  kitchen_.dragSound->play();
  slideInWorld(shaesShadow[3], shaesShadow[3]->position() + kOutlineFalls);
  co_await seconds(1.1F);
  kitchen_.cheer();
  co_await seconds(1);
  slide(kitchen_.bowl, kBowlGone);
  slide(tray, kTrayGone);
  co_await seconds(0.5F);
  kitchen_.start(kitchen_.steps.knifeCome3());
}

}  // namespace game::kitchen
