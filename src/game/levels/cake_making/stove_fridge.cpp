// The pan cooks on the stove while its knob is held, the spoon stirs it, and it fills the cream shape; the shape then
// chills in the fridge while its button is held, and the dough bowl and the blended fruit come back.
#include "game/levels/cake_making/cake_making.h"
#include "game/levels/cake_making/cream.h"

namespace game {
namespace {

constexpr float kPanTipped = 45;      // degrees: the lip across from the handle dips over the shape as it fills it
constexpr float kMouldLeaves = 1.5F;  // seconds the empty mould takes to slide off the counter

}  // namespace

void CreamChain::StoveTouch(Obj obj) {
  slideInWorld(obj, stove->position() + kPlaces.panOnStove, 0.5F);
  freeze(obj);
  m_.statusSlider->object()->show();
  stoveButton->show();
  arm(stoveButton);
  m_.fruits.fruitHandNew->hide();
  disarm(stove);
  m_.start(Fry());
}

Routine CreamChain::Fry() {
  co_await seconds(1);
  adopt(FryPan, stove);
  slideInWorld(stove, kPlaces.stoveCooks, 0.5F);
  co_await seconds(1);
  m_.fruits.zoomIn();
  m_.fruits.jucermachineHand->setLocalPosition(kPlaces.handAtButton);
  m_.fruits.jucermachineHand->setActive(!isBurning);
}

void CreamChain::TurnOnStove() {
  StoveSound->play();
  FryPan->child(kPanSizzle)->show();
  m_.fruits.jucermachineHand->hide();
  isBurning = true;
  stove->child(kStoveGlow)->show();
  stove->child(kStoveFlame)->show();
  m_.start(VibrateOn2());
  tween::rotateTo(stove->child(kStoveKnob), {.rotation = Vec3{0, 0, -45}, .time = 0.5F, .local = true});
}

void CreamChain::TurnOffStove() {
  FryPan->child(kPanSizzle)->hide();
  StoveSound->stop();
  isBurning = false;
  m_.fruits.jucermachineHand->show();
  m_.start(VibrateOn2());
  stove->child(kStoveGlow)->hide();
  stove->child(kStoveFlame)->hide();
  tween::rotateTo(stove->child(kStoveKnob), {.rotation = Vec3{}, .time = 0.5F, .local = true});
}

Routine CreamChain::VibrateOn2() {
  return m_.holdLoop(
      isBurning, [] {}, [this] { return stoveDone(); });
}

// Cooked: the spoon comes back to stir the pan, and the shape that the pan will fill waits beside it.
Routine CreamChain::stoveDone() {
  m_.RandomSpeakingSound();
  m_.statusSlider->setValue(0);
  m_.statusSlider->object()->hide();
  m_.fruits.jucermachineHand->hide();
  stoveButton->hide();
  co_await seconds(0.5F);
  const Obj spoon = m_.spoon;
  spoon->show();
  tween::rotateTo(spoon, {}, 0.01F);
  slideInWorld(spoon, kPlaces.spoonBack, 0.5F);
  offer(spoon);
  slideInWorld(CreamShape, kPlaces.shapeWaits, 1);
  arm(CreamShape);
  freeze(FryPan, false);
  m_.fruits.jucermachineHand->hide();
  m_.fruits.fruitHandNew->setLocalPosition(kPlaces.handByShape);
  pulse(FryPan, true);
  m_.fruits.zoomBack();
}

// Each new touch of the spoon on the pan is one stroke.
void CreamChain::SpoonTouch2() {
  if (panStirred_) return;
  const Obj cream = FryPan->child(kPanCream);
  tween::punchRotation(cream, {.z = 10, .time = 2});
  const Obj stirred = FryPan->child(kPanStirred);
  stirred->setAlpha(stirred->alpha() + kPanStirStep);
  if (stirred->alpha() < kPanStirDone) return;
  panStirred_ = true;
  m_.RandomSpeakingSound();
  const Obj spoon = m_.spoon;
  freeze(spoon);
  slideInWorld(spoon, spoon->position() + CakeMakingManager::kPlaces.awayBy, 0.5F);
  slideInWorld(CreamShape, kPlaces.shapeIn, 1);
}

void CreamChain::creamShapeTouch(Obj obj) {
  m_.waterSound->play();
  m_.fruits.fruitHandNew->hide();
  slideInWorld(obj, CreamShape->position() + kPlaces.panOverShape, 0.5F);
  tween::rotateTo(obj, {0, 0, kPanTipped}, 0.5F);  // its lip over the shape
  freeze(obj);
  disarm(stove);
  disarm(FryPan);
  const Obj cream = FryPan->child(kPanCream);
  pulse(cream, false);
  if (const auto grow = cream->get<ScaleHelper2>()) grow->remove();
  m_.start(HideFryPan());
}

Routine CreamChain::HideFryPan() {
  co_await seconds(1);
  const Obj pouring = FryPan->child(kPanPouring);
  pouring->show();
  if (const auto flow = pouring->get<ParticleSystem>()) flow->play();
  pulse(CreamShape->child(kShapeFilling), true);
  tween::scaleTo(FryPan->child(kPanCream), {.scale = Vec3{}, .time = 5});
  co_await seconds(4);
  m_.waterSound->stop();
  if (const auto flow = pouring->get<ParticleSystem>()) flow->stop();
  pouring->hide();
  tween::rotateTo(FryPan, {}, 0.3F);
  slideInWorld(FryPan, kPlaces.panGone, 1);
  slideInWorld(stove, kPlaces.stoveGone, 1);
  co_await seconds(1);
  slideInWorld(Fridge, kPlaces.fridgeIn, 1);
  arm(Fridge);
  co_await seconds(1);
  tween::punchRotation(CreamShape, {.z = 6, .time = 1});
  becomeDraggable(CreamShape);
  co_await seconds(1);
  tween::scaleTo(Fridge->child(kFridgeDoor), {.scale = kDoorOpen, .time = 0.7F, .ease = Ease::linear});
}

void CreamChain::FridgeTouch(Obj obj) {
  m_.doorSound->play();
  m_.fruits.fruitHandNew->hide();
  shapeScale_ = obj->scale();
  adopt(obj, Fridge);
  slide(obj, kPlaces.shapeInFridge, 0.5F);
  tween::scaleTo(obj, {.scale = Vec3::all(kInFridgeScale), .time = 0.5F, .ease = Ease::easeOutBack});
  freeze(obj);
  disarm(obj);
  tween::scaleTo(Fridge->child(kFridgeDoor), {.scale = kDoorShut, .time = 0.7F, .ease = Ease::linear});
  FridgeButton->show();
  arm(FridgeButton);
  m_.start(FullSCreenEffec());
}

Routine CreamChain::FullSCreenEffec() {
  co_await seconds(0.5F);
  slideInWorld(Fridge, kPlaces.fridgeChills, 1);
  m_.fruits.zoomIn();
  co_await seconds(1);
  m_.fruits.jucermachineHand->setLocalPosition(kPlaces.handAtFridgeButton);
  // A child who is already holding the button needs no hint over the fridge.
  m_.fruits.jucermachineHand->setActive(!isFridge);
  m_.statusSlider->object()->show();
}

void CreamChain::TurnOnFridge() {
  fridgeSound->play();
  Fridge->child(kFridgeRunning)->show();
  Fridge->child(kFridgeLight)->show();
  Fridge->child(kFridgeIdle)->hide();
  m_.fruits.jucermachineHand->hide();
  isFridge = true;
  m_.start(VibrateOn3());
}

void CreamChain::TurnOffFridge() {
  Fridge->child(kFridgeRunning)->hide();
  Fridge->child(kFridgeIdle)->show();
  Fridge->child(kFridgeLight)->hide();
  fridgeSound->stop();
  m_.fruits.jucermachineHand->show();
  isFridge = false;
  m_.start(VibrateOn3());
}

// The frost on the fridge follows the bar.
Routine CreamChain::VibrateOn3() {
  return m_.holdLoop(
      isFridge,
      [this] {
        const Obj frost = Fridge->child(kFridgeFrost);
        cl = frost->get<Graphic>()->color;
        cl.a = m_.statusSlider->value();
        frost->get<Graphic>()->color = cl;
      },
      [this] { return fridgeDone(); });
}

// Chilled: the view draws back, and the cream is taken out of the fridge and turned out onto the dough.
Routine CreamChain::fridgeDone() {
  m_.RandomSpeakingSound();
  m_.statusSlider->setValue(0);
  fridgeSound->stop();
  m_.FullParti->play();
  m_.statusSlider->object()->hide();
  m_.fruits.jucermachineHand->hide();
  FridgeButton->hide();
  co_await seconds(0.5F);
  m_.fruits.jucermachineHand->hide();
  m_.fruits.zoomBack();
  co_await seconds(1);
  m_.start(turnOutShape());
}

// The fridge opens and the mould is lifted out of it. The fridge goes, and the dough bowl rises back where it went
// down; over it the mould is turned over and lifted off, and the cream drops onto the dough, keeping the mould's
// fluted shape. Then the bowl glides aside for the blended fruit, which comes back for the last mix.
Routine CreamChain::turnOutShape() {
  m_.doorSound->play();
  tween::scaleTo(Fridge->child(kFridgeDoor), {.scale = kDoorOpen, .time = 0.5F, .ease = Ease::linear});
  co_await seconds(0.5F);
  adopt(CreamShape, Fridge->parent());
  // Lifted out, it is drawn in front of the fridge it comes out of, not hidden behind its cabinet.
  const int inTheBowl = CreamShape->order();
  CreamShape->setOrder(Fridge->order() + kOverTheFridge);
  slideInWorld(CreamShape, kPlaces.shapeOverBowl, 0.8F);
  tween::scaleTo(CreamShape, {.scale = shapeScale_, .time = 0.8F});
  co_await seconds(0.8F);
  const Obj bowl = m_.MakingBowl;
  // Its door shuts as it goes, so that it leaves as the same closed fridge it came in as.
  m_.doorSound->play();
  tween::scaleTo(Fridge->child(kFridgeDoor), {.scale = kDoorShut, .time = 0.4F, .ease = Ease::linear});
  slideInWorld(Fridge, kPlaces.fridgeGone, 1);
  slideInWorld(bowl, CakeMakingManager::kPlaces.bowl, 1);
  co_await seconds(1);
  // Turned over above the bowl.
  tween::rotateTo(CreamShape, {0, 0, 180}, 0.5F);
  co_await seconds(0.5F);
  const Obj filling = CreamShape->child(kShapeFilling);
  pulse(filling, false);
  // As it drops out of the lifting mould it is drawn in front of the glass, so that it is seen coming out; once on the
  // dough it is drawn as it was in the mould, over the dough.
  filling->setOrder(CreamShape->order() + kDropsInFront);
  adopt(filling, bowl);
  filling->setRotation({});
  if (const Obj turnedOut = filling->find(kTurnedOut)) {
    filling->get<Graphic>()->setEnabled(false);
    turnedOut->show();
  }
  // The empty mould lifts off and goes.
  slideInWorld(CreamShape, CreamShape->position() + kPlaces.mouldLiftsBy, 0.4F);
  slide(filling, kPlaces.shapeOnDough, 0.4F);
  tween::scaleTo(filling, {.scale = Vec3::all(kPlaces.shapeOnDoughScale), .time = 0.4F});
  co_await seconds(0.4F);
  filling->setOrder(inTheBowl);
  tween::punchScale(filling, {.x = 0.1F, .y = -0.1F, .time = 0.6F});
  m_.ItemPlaceSound->play();
  slideInWorld(CreamShape, kPlaces.mouldSetDown, 0.6F);
  co_await seconds(0.8F);
  const Obj machine = m_.fruits.JocerMachine;
  // Nudged by the bowl, the mould starts slowly along the counter and is seen sliding away behind the wall.
  tween::moveTo(CreamShape, {.position = kPlaces.mouldGone, .time = kMouldLeaves, .ease = Ease::easeInQuad});
  slideInWorld(bowl, kPlaces.bowlBack, 1);
  slideInWorld(machine, kPlaces.machineBack, 1);
  co_await seconds(0.5F);
  becomeDraggable(machine);
  m_.fruits.fruitHandNew->setLocalPosition(kPlaces.handByMachine);
  pulse(machine, true);
  co_await seconds(kMouldLeaves - 0.5F);
  CreamShape->hide();
}

}  // namespace game
