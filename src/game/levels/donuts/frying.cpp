// Oil goes into the pan, the six rings are laid in it, the stove is lit with a press on its knob, and the spoon turns
// the donuts until they are golden. They go back onto the tray where they were cut.
#include "game/frame/motion_helpers.h"
#include "game/levels/donuts/donuts.h"

namespace game {
namespace {

constexpr float kFryRate = 0.009F;
constexpr Vec3 kTrayAside{-2.75F, -1.23F};
constexpr Vec3 kStovePlace{4.68F, -0.81F};
// Used for both the tween and the wait in itemPlace2, so the place disappears just as the donut
// lands; kTrayTime does the same in itemPlace3.
constexpr float kPanTime = 0.3F;
constexpr float kTrayTime = 0.6F;
constexpr Vec3 kKnobTurned = Vec3::all(0.7F);
constexpr Vec3 kFriedPulse{0.77F, 0.77F, 0};
constexpr float kSpoonAtRest = -36;

}  // namespace

void level4::addFryingRules() {
  // The same tag serves two stages. The conditions read isDonutBaked through this, so when
  // spoonDRUb sets it, presses and releases pass from the raw rules to the fried ones without
  // registering anything again.
  const Match raw = tagged(kDonutTag).when([this] { return !isDonutBaked; });
  const Match fried = tagged(kDonutTag).when([this] { return isDonutBaked; });

  rules_.onPress(named("oil"), [this](Obj bottle) {
    aimAt(bottle, stove, 1);
    bottle->setAngle(157);
  });
  rules_.onRelease(named("oil"), [this](Obj bottle) {
    handIndi->hide();
    disarm(stove);
    pulse(bottle, true);
    bottle->setAngle(0);
    waterSound->stop();
    streamOf(bottle)->stop();
  });
  rules_.onStay(named("oil"), named("stove"), [this] { oilPourFun(); });

  // A donut that is already in the pan is only chosen: its place would take it again, and count it twice.
  rules_.onPress(raw, [this](Obj donut) {
    // The donut's number is used as an index into itemP2 and itemsShadow2, so numbers must match
    // the order of both lists. The release rule relies on the index chosen here.
    itemCount = donut->number();
    if (isPlaced(donut)) return;
    itemsShadow2[itemCount]->show();
    pulse(itemP2[itemCount], false);
    arm(itemsShadow2[itemCount]);
    lift(donut);
  });
  rules_.onRelease(raw, [this](Obj donut) {
    itemsShadow2[itemCount]->hide();
    pulse(itemP2[itemCount], true);
    disarm(itemsShadow2[itemCount]);
    lower(donut);
  });
  rules_.onBegin(tagged(kDonutTag), tagged(kPlaceTag), [this](Obj donut, Obj place) { itemPlaceFun2(donut, place); });

  rules_.onPress(named("stove"), [this] { stoveOn(); });

  rules_.onPress(named("spoonD"), [this](Obj spoon) {
    pointAt(stove, 1);
    // The nozzle is armed while the spoon is held and disarmed on release, so a spoon lying at
    // rest does not stir.
    arm(spoon->child(kSpoonNozzle));
    pulse(spoon, false);
    spoon->setAngle(0);
  });
  rules_.onRelease(named("spoonD"), [this](Obj spoon) {
    handIndi->hide();
    disarm(spoon->child(kSpoonNozzle));
    pulse(spoon, true);
    rubSound->stop();
    spoon->setAngle(kSpoonAtRest);
    // The release can come in the middle of a shake, which would leave donuts off their places.
    settleInPan();
  });
  rules_.onStay(named("spoonDCollider"), tagged(kDonutTag), [this](Obj, Obj donut) { spoonDRUb(donut); });
  rules_.onEnd(named("spoonDCollider"), tagged(kDonutTag), [this] { settleInPan(); });

  // The same goes for a donut that is back on the tray.
  rules_.onPress(fried, [this](Obj donut) {
    // Tested before itemCount is set, the reverse of the raw rule, so touching a donut already on
    // the tray cannot change the index that itemPlace3 works with.
    if (isPlaced(donut)) return;
    pointAt(bowl3, 1);
    itemCount = donut->number();
    pulse(donut, false);
    arm(bowl3);
    lift(donut);
  });
  rules_.onRelease(fried, [this](Obj donut) {
    handIndi->hide();
    pulse(donut, true);
    disarm(bowl3);
    lower(donut);
  });
  rules_.onBegin(tagged(kDonutTag), named("bowl3"), [this](Obj donut, Obj) { itemPlaceFun3(donut); });
}

void level4::settleInPan() const {
  for (int i = 0; i < itemP2.count(); ++i) {
    // The tween has to end first, or it would go on moving the donut away from the position set
    // next.
    tween::stop(itemP2[i]);
    itemP2[i]->setPosition(itemsShadow2[i]->position());
  }
}

Routine level4::stoveCome() {
  co_await seconds(0.3F);
  // Kept for itemPlace3, which sends the fried donuts to these points. They are local, so they
  // still hold after a parent has moved. The loop runs to the length of shapePos, so shapes must
  // have at least as many entries.
  for (int i = 0; i < shapePos.count(); ++i) shapePos[i] = shapes[i]->localPosition();
  slide(bowl3, kTrayAside);
  slide(stove, kStovePlace);
  co_await seconds(0.6F);
  start(oilCome());
}

Routine level4::oilCome() {
  return bringIn(oil, {1.49F, -1.08F}, 0.5F, 0.5F);
}

// Runs on every contact of bottle and stove; fill reports true once the pour is complete, and the
// rest happens then. The bottle's resting place is ten units below where oilCome brought it, from
// -1.08 to -11.08.
void level4::oilPourFun() {
  if (!fill({.tool = oil,
             .target = stove,
             .sound = waterSound,
             .stream = streamOf(oil),
             .fadesIn = {stove->child(kOil)},
             .rest = {1.49F, -11.08F}})) {
    return;
  }
  CoinMove();
  itemCount = 0;
  itemDropCount = 0;
  start(itemBlink());
}

Routine level4::itemBlink() {
  co_await seconds(0.5F);
  co_await seconds(0.5F);
  // All the rings are offered together, not one by one like the balls, so they may be laid in any
  // order and itemDropCount just counts them.
  for (const Obj donut : itemP2) {
    donut->show();
    offer(donut);
  }
  itemCount = 0;
  itemDropCount = 0;
}

void level4::itemPlaceFun2(Obj donut, Obj place) {
  if (!isPlaced(donut)) start(itemPlace2(donut, place));
}

// The donut and its place come in as arguments, not through itemCount, so a donut still on its way
// is unaffected when another is pressed.
Routine level4::itemPlace2(Obj donut, Obj place) {
  disarm(place);
  disarm(donut);
  freeze(donut);
  tween::moveTo(donut, {.position = place->position(), .time = kPanTime, .ease = Ease::easeInCubic});
  tween::scaleTo(donut, {.scale = place->scale(), .time = kPanTime, .ease = Ease::easeInCubic});
  co_await seconds(kPanTime);
  place->hide();
  burst();
  itemDropSound2->play();
  // Counted on landing, not on contact. With six rings, counts 0 to 4 end here, and the one that
  // lands at 5 goes on to light the stove.
  if (itemDropCount++ < kPieces - 1) co_return;
  itemCount = 0;
  itemDropCount = 0;
  CoinMove();
  start(stoveBtnAni());
}

// The knob can be pressed, not dragged.
Routine level4::stoveBtnAni() {
  co_await seconds(0.4F);
  pointAt(stove->child(kKnob), 1);
  co_await seconds(1);
  // The press rule is on the stove itself, so the stove is armed although the hand points at its
  // knob. Waiting until now keeps a press from lighting it before the hint has been seen.
  arm(stove);
  freeze(stove);
}

void level4::stoveOn() {
  handIndi->hide();
  // Disarmed at once, so that a second press does not bring the spoon in again.
  disarm(stove);
  freeze(stove);
  stove->child(kFlame)->get<ParticleSystem>()->play();
  stoveSound->play();
  stove->child(kKnob)->setScale(kKnobTurned);
  start(spoonDCome());
}

Routine level4::spoonDCome() {
  co_await seconds(0.5F);
  slide(spoonD, {-2.58F, -1.06F});
  co_await seconds(0.5F);
  offer(spoonD);
  // itemPlace2 disarmed every ring as it was laid, and the spoon's contact rules need them armed
  // again.
  armAll(itemP2);
}

// Frying has one progress for the whole pan: whichever donut the spoon touches, all of the fried
// looks fade in together while the oil fades out.
void level4::spoonDRUb(Obj donut) {
  tween::shakePosition(donut, {.x = 0, .y = 0.04F, .time = 0.4F, .ease = Ease::easeInCubic});
  List<Obj> frying;
  for (const Obj raw : itemP2) frying.push_back(raw->child(kFriedLook));
  const bool done = fill({.tool = spoonD,
                          .target = stove,
                          .sound = rubSound,
                          .rate = kFryRate,
                          .fadesIn = frying,
                          .fadesOut = {stove->child(kOil)},
                          .rest = {2.58F, -11.06F}});
  if (!done) {
    for (const Obj raw : itemP2) {
      tween::moveTo(itemP2[itemCount],
                    {.position = itemsShadow2[itemCount]->position(), .time = kTrayTime, .ease = Ease::easeInCubic});
      raw->setPosition(itemsShadow2[raw->number()]->position());
    }
    return;
  }
  disarm(spoonD->child(kSpoonNozzle));
  armAll(itemP2, false);
  // The shake started at the top of this call would otherwise still be running.
  stopTweens(itemP2);
  stove->child(kKnob)->setScale(1);
  stove->child(kFlame)->get<ParticleSystem>()->stop();
  stoveSound->stop();
  CoinMove();
  object()->setAngle(kSpoonAtRest);
  // Set before itemBlinkB offers the fried donuts, so that their presses reach the fried rules.
  isDonutBaked = true;
  start(itemBlinkB());
}

Routine level4::itemBlinkB() {
  co_await seconds(0.5F);
  for (const Obj raw : itemP2) {
    disarm(raw);
    // Ends the fade at full strength, whatever alpha the last contact left.
    raw->child(kFriedLook)->setAlpha(kOpaque);
    tween::stop(raw);
  }
  co_await seconds(0.5F);
  for (const Obj donut : itemP3) {
    donut->show();
    // Used without a check, so every donut in itemP3 must carry this component.
    donut->get<ScaleHelper2>()->FinalScale = kFriedPulse;
    offer(donut);
  }
  itemCount = 0;
  itemDropCount = 0;
}

void level4::itemPlaceFun3(Obj donut) {
  if (isPlaced(donut)) return;
  start(itemPlace3());
  // The others are disarmed while this one travels, because itemPlace3 reads itemCount again after
  // its wait and a new press would change it. armUnplaced then lets the remaining ones be picked
  // up.
  for (int i = 0; i < itemP3.count(); ++i) {
    if (i != itemCount) disarm(itemP3[i]);
  }
}

Routine level4::itemPlace3() {
  // Taken from the index set by the press, not from the contact that started the routine.
  const Obj donut = itemP3[itemCount];
  disarm(bowl3);
  disarm(donut);
  freeze(donut);
  donut->enable<SpriteRenderer>();
  tween::moveTo(donut, {.position = shapePos[itemCount], .time = kTrayTime, .ease = Ease::easeInCubic, .local = true});
  tween::scaleTo(donut, {.scale = Vec3::all(1), .time = kTrayTime, .ease = Ease::easeInCubic});
  co_await seconds(kTrayTime);
  burst();
  itemDropSound2->play();
  ++itemDropCount;
  armUnplaced(itemP3, itemCount);
  // The count has already gone up here, so it is compared with kPieces itself: the fifth donut
  // gives 5 and stops, the sixth gives 6 and goes on to the jam.
  if (itemDropCount < kPieces) co_return;
  armAll(itemP3, false);
  itemCount = 0;
  itemDropCount = 0;
  CoinMove();
  slide(stove, kStepPlaces.stoveGone);
  start(jamCome());
}

}  // namespace game
