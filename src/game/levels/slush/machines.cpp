// The juicer is held until the juice is made; the juice goes into the big bowl, and the bowl into the fridge.
#include "game/levels/slush/slush.h"

namespace game {
namespace {

constexpr float kHoldStep = 0.002F;
constexpr Vec3 kBowlPlace{-2.93F, -0.36F};

}  // namespace

void level1::addMachineRules() {
  rules_.onHold(
      named("juicer"), [this] { juicerWorkingFun(); }, [this] { juicerWorkingStopFun(); });

  aimRows(named("jugJuicer"), bowl, 1, [this] { waterSound->stop(); });
  rules_.onBegin(named("jugJuicer"), named("bowl"), [this] { juicePourFun(); });

  // The press and release rules below work the fridge only while isSmallBowlTurn is false, so
  // later presses on the same bowl leave the door alone.
  const Match bowlOfJuice = named("bowl").when([this] { return !isSmallBowlTurn; });
  rules_.onPress(bowlOfJuice, [this](Obj item) {
    pointAt(fridge, 1, 0);
    arm(fridge);
    pulse(item, true);
    setFridgeOpen(true);
  });
  // Undoes the press: a bowl let go leaves the fridge disarmed and its door shut, until the next
  // press arms and opens it again.
  rules_.onRelease(bowlOfJuice, [this](Obj item) {
    handIndi->hide();
    disarm(fridge);
    pulse(item, true);
    setFridgeOpen(false);
  });
  rules_.onBegin(named("bowl"), named("fridge"), [this] { putBowlInfridgeFun(); });

  rules_.onHold(
      named("btnFridge"), [this] { fridgeWorkingFun(); }, [this] { fridgeWorkingStopFun(); });
}

// Each use builds a new Hold over the level's fields, so what must last between frames, such as
// isfridgeWorking, is kept in the level.
Hold level1::fridgeHold() {
  return {*this, isfridgeWorking, btnFridge, fridgeSound, fridgeParticle, {fridge}};
}

void level1::onFrame() {
  if (isJuicerWorking) {
    const bool done = juicing().hold().isFull();
    // The juice layer fades in with the bar: at a slider value of 0.5 its alpha is 0.5. Once the
    // hold is full it is set to kOpaque, whatever the slider reads.
    jugJuicer->child(Juicing::kJuiceLayer)->setAlpha(done ? kOpaque : statusSlider->value());
    if (done) start(juicerDone());
  }
  if (isfridgeWorking && fridgeHold().isFull()) start(fridgeDone());
  // The bar moves after the checks above, so a step that fills it is noticed on the next frame.
  if (isJuicerWorking || isfridgeWorking) advanceBar(kHoldStep);
}

Routine level1::juicerIndi() {
  co_await seconds(0.5F);
  grandFruit->play();
  pointAt(juicer, 1);
  offer(juicer);
}

void level1::juicerWorkingFun() {
  juicing().press();
}

void level1::juicerWorkingStopFun() {
  juicing().release();
}

Routine level1::juicerDone() {
  return Juicing::finish(juicing(), [this] { return bowlCome(); });
}

Routine level1::bowlCome() {
  slide(bowl, kBowlPlace);
  co_await seconds(0.8F);
  offer(jugJuicer);
}

// The pour takes about 3.2 seconds before the celebration: 0.1 before the clip, 2.6 with the water
// sound, and 0.5 of quiet.
Routine level1::juicePour() {
  drop(jugJuicer, bowl);
  co_await seconds(0.1F);
  tableClips().play("juicePour");
  waterSound->play();
  co_await seconds(2.6F);
  waterSound->stop();
  co_await seconds(0.5F);
  celebrate();
  start(fridgeCome());
}

Routine level1::fridgeCome() {
  co_await seconds(0.4F);
  slide(juicer, {3.64F, -11.28F});
  co_await seconds(0.8F);
  slide(fridge, {4.25F, -0.17F});
  slide(bowl, kBowlPlace);
  co_await seconds(1);
  offer(bowl);
}

// The open door is the closed one mirrored and narrowed, through a negative x scale. The sound
// plays on every call, even if the door is already in that state.
void level1::setFridgeOpen(bool open) const {
  fridgeDoor->setScale({open ? -0.7F : 1, 1, 0});
  doorSound->play();
}

Routine level1::putBowlInfridge() {
  drop(bowl, fridge);
  dragSound->play();
  slide(bowl, {4.29F, 0.05F});
  co_await seconds(0.7F);
  setFridgeOpen(false);
  celebrate();
  co_await seconds(0.5F);
  start(fridgeBtnIndi());
  // A fridge without a Body skips this step.
  if (const auto body = fridge->get<Body>()) body->remove();
}

Routine level1::fridgeBtnIndi() {
  co_await seconds(0.5F);
  pointAt(fridge, 1, 0);
  arm(btnFridge);
}

void level1::fridgeWorkingFun() {
  fridgeHold().pressShaking(fridge);
}

void level1::fridgeWorkingStopFun() {
  fridgeHold().release();
}

Routine level1::fridgeDone() {
  return Hold::finish(fridgeHold(), [this] { return bowlComeOut(); });
}

Routine level1::bowlComeOut() {
  // The button and the fridge are disarmed first, so neither takes a touch while the bowl comes
  // out.
  armAll({btnFridge, fridge}, false);
  handIndi->hide();
  setFridgeOpen(true);
  dragSound->play();
  // The bowl rises for 0.4 seconds, the same as the wait below. A shorter wait would start the
  // slide to the table before the rise has ended.
  slide(bowl, bowl->position() + Vec3{0, 1}, 0.4F);
  co_await seconds(0.4F);
  slide(bowl, kBowlPlace);
  co_await seconds(0.7F);
  setFridgeOpen(false);
  celebrate();
  co_await seconds(1);
  slide(fridge, {14.25F, -0.8F});
  co_await seconds(0.5F);
  fridge->hide();
  // From here the juice path joins the step that the constructor names as the level's opening.
  start(creamBowlCome());
}

}  // namespace game
