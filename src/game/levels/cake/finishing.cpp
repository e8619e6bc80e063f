// What becomes of the batter in the tray: a cream and a fruit on top, the oven, the cone, and the decoration.
#include "game/frame/sound_bank.h"
#include "game/levels/cake/cake_level.h"

namespace game {

// Takes the filled tray through a cream and a fruit topping, the oven, cream piping and the final
// decoration. Picking a topping stores its index in decoration.current, which selects the sprites,
// and a tick that acts once starts the next routine. The tray is dragged to the oven and baked
// with a button; a good bake leads to OvenDone, a burnt one to a panel that offers retry or skip.
// Piping counts the spots touched in MaskCounter, which offerCone sets to zero before the cone is
// used.
void CakeLevel::addChoiceRules() {
  rules_.onPress(tagged(kFruitChoiceTag), [this](Obj fruit) { fruitsApply(fruit); });
}

// Marks the chosen item and returns its number for use as a sprite index. One ring serves the
// choices: moving it to the new item also takes it off the previous one.
int CakeLevel::markChoice(Obj chosen) const {
  const int number = chosen->number();
  decoration.clickEffect->object()->setPosition(chosen->position());
  decoration.clickEffect->play();
  const Obj ring = decoration.circle2;
  ring->show();
  ring->setParent(chosen);
  ring->setPosition(chosen->position());
  ring->setScale({Decoration::kItemRing, Decoration::kItemRing, 0});
  return number;
}

Routine CakeLevel::creamGridCome() {
  co_await seconds(0.5F);
  // Moves the bowl straight down by 10 units from its pouring place at y -0.48, keeping x
  // unchanged.
  slide(bowl, {-2.44F, -10.48F}, 0.3F);
  slide(tray, {0, -0.71F});
  slideInWorld(gridCream, decoration.gridPos1->position(), 0.4F);
}

void CakeLevel::creamApply() {
  // The creams are read from the pointer's selection, unlike the fruits, which a touch rule passes
  // in. The selected button's number must be a valid index into finalCakeSprites, and its first
  // child must carry the cream's sprite.
  const Obj button = pointer().selection;
  decoration.current = markChoice(button);
  const Obj cream = tray->child(kTrayCream);
  cream->show();
  cream->setSprite(button->child(0)->sprite());
  finalCake->child(0)->setSprite(finalCakeSprites[decoration.current]);
  decoration.decApplySound->play();
  burst();
  SoundManager23::cheer();
  // The grid takes 0.4 seconds to slide away after the tick, and a cream picked in that time must
  // not bring the tick back.
  if (!creamConfirmed_) tickBtn->show();
}

// Each tick acts once: a second press would bring a second set of plates, or a second oven.
void CakeLevel::tickCreamPress() {
  if (!takeOnce(tickBtn)) return;
  creamConfirmed_ = true;
  slideInWorld(gridCream, decoration.gridPos1->position() + Decoration::kAside, 0.4F);
  start(platesFcome());
}

Routine CakeLevel::platesFcome() {
  co_await seconds(0.5F);
  bgFruits->show();
  slide(platesF, {}, 1);
  co_await seconds(0.5F);
}

void CakeLevel::fruitsApply(Obj currentFruit) {
  // The field shared with the cream step now holds the fruit's number, which indexes fSprites.
  decoration.current = markChoice(currentFruit);
  const Obj fruit = tray->child(kTrayFruit);
  fruit->show();
  fruit->setSprite(fSprites[decoration.current]);
  decoration.decApplySound->play();
  burst();
  SoundManager23::cheer();
  tickBtn2->show();
}

void CakeLevel::tickFruitsPress() {
  if (!takeOnce(tickBtn2)) return;
  platesF->hide();
  bgFruits->show();
  start(OvenCome());
}

// The door follows the hand: open while the tray is held, shut when it is let go. The oven button
// has separate press and release handlers, so it is worked by holding.
void CakeLevel::addBakingRules() {
  rules_.onPress(named("tray"), [this](Obj item) {
    pointAt(oven.Oven, 1, 0);
    arm(oven.Oven);
    pulse(item, true);
    oven.setDoorOpen(true);
  });
  rules_.onRelease(named("tray"), [this](Obj item) {
    stopAiming(item, oven.Oven);
    oven.setDoorOpen(false);
  });
  rules_.onBegin(named("tray"), named("oven"), [this] { trayMoveInOvenFun(); });

  rules_.pin(named("btnOven"));
  rules_.onPress(named("btnOven"), [this] { OvenWorkingFun(); });
  rules_.onRelease(named("btnOven"), [this] { OvenWorkingStopFun(); });
}

Routine CakeLevel::OvenCome() {
  co_await seconds(0.8F);
  ovenArrives();
  slide(tray, {-3.41F, -0.71F}, 0.8F);
  slide(oven.Oven, places_.oven, 0.8F);
  // Matches the 0.8 second slides, so the tray is offered once it and the oven have arrived.
  co_await seconds(0.8F);
  offer(tray);
}

Routine CakeLevel::trayMoveInOven() {
  drop(tray, oven.Oven);
  dragSound->play();
  slide(tray, places_.trayInOven);
  resize(tray, {0.7F, 0.7F, 0}, 0.7F);
  // Matches the shrink time, so the door shuts after the tray has reached its size inside the
  // oven.
  co_await seconds(0.7F);
  oven.setDoorOpen(false);
  celebrate();
  co_await seconds(0.5F);
  start(btnOvenIndi());
  if (const auto body = oven.Oven->get<Body>()) body->remove();
}

// The first bake and a retry both come through here to get the button.
Routine CakeLevel::btnOvenIndi() {
  co_await seconds(0.5F);
  oven.offerButton();
}

// Reached from a good bake and from skip. On the skip path mixtureBurnt has already called
// oven.end(), so that call must tolerate being repeated.
Routine CakeLevel::OvenDone() {
  oven.end();
  celebrate();
  co_await seconds(1.5F);
  start(afterOven());
}

Routine CakeLevel::mixtureBurnt() {
  oven.end();
  oven.burntPanel->show();
  co_await seconds(1);
}

// The panel's buttons hide it and act once, so that a second press cannot bake the cake twice.
void CakeLevel::retry() {
  if (!takeOnce(oven.burntPanel)) return;
  // With both layers transparent the tray looks unbaked again, ready for startOver and a new
  // button.
  tray->child(kTrayBaked)->setAlpha(0);
  tray->child(kTrayBurnt)->setAlpha(0);
  oven.startOver();
  start(btnOvenIndi());
}

void CakeLevel::skip() {
  if (!takeOnce(oven.burntPanel)) return;
  tray->child(kTrayBaked)->setAlpha(kOpaque);
  tray->child(kTrayBurnt)->setAlpha(0);
  start(OvenDone());
}

// Awaited by its caller, and takes 1.7 seconds in all. That outlasts both the 0.8 second slide and
// the 1 second resize, so the caller can move the tray again without overlapping them.
Routine CakeLevel::takeTrayOut() {
  handIndi->hide();
  oven.setDoorOpen(true);
  dragSound->play();
  slide(tray, {-3.41F, -0.71F}, 0.8F);
  resize(tray, {0.8F, 0.8F, 0}, 1);
  co_await seconds(0.7F);
  oven.setDoorOpen(false);
  celebrate();
  co_await seconds(1);
}

Routine CakeLevel::trayComeOut() {
  co_await takeTrayOut();
  slide(tray, {-3.41F, -10.71F}, 0.8F);
  slideInWorld(oven.Oven, {14.08F, -0.7F});
  start(afterBaking());
}

void CakeLevel::addConeRules() {
  rules_.onPress(named("cone"), [this](Obj cone) {
    pointAt(coneAimsAt(), 1);
    // The press arms part of the cone itself, its first child, where the other tools arm their
    // target. The spots were made touchable by openSpots.
    arm(cone->child(0));
    pulse(cone, false);
  });
  rules_.onRelease(named("cone"), [this](Obj cone) {
    handIndi->hide();
    disarm(cone->child(0));
    pulse(cone, true);
    streamOf(cone, 1)->stop();
  });
  rules_.onBegin(named("dollCollider"), tagged(kSpotTag), [this](Obj /*tip*/, Obj spot) { coneApply(spot); });

  rules_.onPress(named("scope"), [this] { SpawnIng(pointer().position()); });
}

// Puts each spot in its unpiped state: shape on, mask off. pipeSpot swaps the two, so a spot
// already piped no longer registers contact and is counted once.
void CakeLevel::openSpots(Obj holder) {
  for (const Obj spot : holder->children()) {
    spot->show();
    spot->disable<SpriteMask>();
    spot->enable<CircleShape>();
  }
}

void CakeLevel::offerCone() {
  openSpots(spotHolder());
  offer(Cone);
  MaskCounter = 0;
}

void CakeLevel::coneApply(Obj collision) {
  if (!pipeSpot(Cone, spotHolder(), collision, piped_)) return;
  // The layer shows through the spots' masks while piping. pipeSpot has just switched those off,
  // so masking is lifted to leave the whole layer visible.
  pipedLayer()->get<SpriteRenderer>()->masking = Masking::none;
  finishPiping(Cone, coneExit());
  start(coneDone());
}

// Handles one spot and returns true on the contact that completes the piping. The caller owns the
// piped flag, which lets different cones share this method.
bool CakeLevel::pipeSpot(Obj cone, Obj holder, Obj spot, bool& piped) {
  // Two spots entered in one step would otherwise both finish the piping.
  if (piped) return false;
  ++MaskCounter;
  handIndi->hide();
  rubSound->keepPlaying();
  streamOf(cone, 1)->play();
  spot->enable<SpriteMask>();
  spot->disable<CircleShape>();
  const int spots = holder->childCount();
  fillValue += 1.0F / static_cast<float>(spots);
  showBar(fillValue);
  // One spot may be missed. With 10 spots each adds 0.1 to the bar, and the ninth finishes the job
  // at 0.9. With a single spot, the first contact finishes it.
  if (MaskCounter < spots - 1) return false;

  piped = true;
  // Takes the cone out of play before finishPiping slides it away.
  disarm(cone->child(0));
  freeze(cone);
  disarm(cone);
  for (const Obj each : holder->children()) {
    each->hide();
    each->disable<SpriteMask>();
    each->disable<CircleShape>();
  }
  return true;
}

void CakeLevel::finishPiping(Obj cone, Vec3 exit) {
  slideInWorld(cone, exit, 0.7F);
  clearBar();
  streamOf(cone, 1)->stop();
  burst();
  cheerStep();
  CoinMove();
  completion->play();
  // pipeSpot keeps this sound going and the cone's release rule does not stop it, so it is stopped
  // here.
  rubSound->stop();
}

// Only the third grid brings the tick.
void CakeLevel::changeDec3() {
  decoration.chooseTopping(decoration.dec3, decoration.decSprites3);
  decoration.offerTick();
}

void CakeLevel::tickBtndecPress() {
  // A false result drops the press, so the grid does not leave and the level does not end.
  if (!decoration.finish()) return;
  slideInWorld(decoration.gridBtns, decoration.gridPos1->position() + Decoration::kAside, 0.4F);
  start(levelUpCal());
}

void CakeLevel::SpawnIng(Vec3 pos) {
  handIndi->hide();
  temp = decoration.stamp(scope, pos);
}

}  // namespace game
