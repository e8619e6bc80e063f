// The longer bake that a scene may start: the shape press, five fruits to cut, four juices, syringes of cream and the
// oven; and cones of cream, a cupcake and the decoration.
#include "game/levels/cake/cake_level.h"

namespace game {
namespace {

// Runs the longer recipe from the shape press through cutting, juicing and piping. A press stores
// which object is in hand: fCounter for a whole fruit, jarCounter for a syringe or cone. The board
// comes back after each fruit until the cutting is complete; then plate, masher and juicer repeat
// once per juice. Here fruitCounter picks the matching plate, pieces, sprite, stream and bowl, and
// it moves on only in nextPlateCome. Syringes and cones share the Piping logic, and a tick ends
// each of those stages.
constexpr int kSlices = 3;
// Used both as the arrival point and as the rest position given to fill, so the juicer returns to
// where it came in. kMasherPlace does the same for the masher.
constexpr Vec3 kJuicerPlace{2.77F, -0.54F};
constexpr Vec3 kMasherPlace{-2.56F, -0.51F};

}  // namespace

void CakeLevel::addTemplateRules() {
  rules_.onPress(named("shapes"), [this](Obj press) { aimAt(press, tray, 1); });
  rules_.onRelease(named("shapes"), [this](Obj press) { stopAiming(press, tray); });
  rules_.onBegin(named("shapes"), named("tray"), [this] { shapesMoveFun(); });

  rules_.onPress(tagged(kWholeFruitTag), [this](Obj fruit) {
    fCounter = fruit->number();
    handIndi->hide();
    arm(cutting.CuttingTray);
    pulse(fruit, true);
  });
  rules_.onRelease(tagged(kWholeFruitTag), [this](Obj fruit) { stopAiming(fruit, cutting.CuttingTray); });
  rules_.onStay(tagged(kWholeFruitTag), named("cuttingBoard"), [this] { fruitPlace(); });
  rules_.onPress(named("fruitKnife"), [](Obj knife) { pulse(knife, true); });
  rules_.onRelease(named("fruitKnife"), [](Obj knife) { pulse(knife, false); });
  // The shelf outlines carry the same tag; pairing it with the knife keeps this rule apart from
  // the shelf's.
  rules_.onStay(
      named("fruitKnife"), tagged(kOutlineTag), [this](Obj knife, Obj fruit) { ArrowCollider(knife, fruit); },
      TouchRules::Hand::kept);

  rules_.onPress(named("plate2"), [this](Obj plate) {
    playHand("handIndiJuicerJug");
    arm(jugJuicer);
    pulse(plate, false);
  });
  rules_.onRelease(named("plate2"), [this](Obj plate) { stopAiming(plate, jugJuicer); });
  rules_.onStay(named("plate2"), named("jugJuicer"), [this] { fruitMoveFun(); });

  rules_.onPress(named("grander2"), [this](Obj masher) {
    aimAt(masher, juicer, 1);
    masher->setAngle(0);
  });
  rules_.onRelease(named("grander2"), [this](Obj masher) {
    stopAiming(masher, juicer);
    stopStirring(masher, juicerParticle, {fruitsJug[fruitCounter]});
    masher->setAngle(-51);
  });
  rules_.onStay(named("grander2"), named("juicer"), [this] { granderRub2(); });

  rules_.onPress(named("juicer"), [this](Obj item) {
    aimAt(item, injectionBowl[fruitCounter], 1.3F);
    // The juicer shrinks while held. Release and the end of the pour both restore the scale to 1,
    // so it recovers whichever comes first.
    item->setScale(0.7F);
  });
  rules_.onRelease(named("juicer"), [this](Obj item) {
    stopAiming(item, injectionBowl[fruitCounter]);
    item->setAngle(0);
    item->setScale(1);
    juiceFall[fruitCounter]->stop();
    waterSound->stop();
  });
  rules_.onStay(named("juicer"), tagged(kTargetTag), [this] { juicePourFun(); });

  // Adds the same press and release rules for syringes and cones. The Piping is passed as a member
  // function and built at each touch, so it uses the level's state at that moment, not as it was
  // when the rules were registered.
  const auto addTools = [this](const char* tag, Piping (CakeLevel::*piping)()) {
    rules_.onPress(tagged(tag), [this, piping](Obj tool) {
      jarCounter = tool->number();
      (this->*piping)().pickUp(tool, "handiNidsmallBowls");
    });
    rules_.onRelease(tagged(tag), [this, piping](Obj tool) { (this->*piping)().putDown(tool); });
  };
  addTools(kSyringeTag, &CakeLevel::syringePiping);
  addTools(kConeTag, &CakeLevel::conePiping);
  // The collider that touches the bowl is a child of the syringe, hence parent() to reach the
  // tool.
  rules_.onStay(named("injectionCollider"), tagged(kTargetTag),
                [this](Obj nozzle, Obj bowl) { creamPour(nozzle->parent(), bowl); });
  rules_.onStay(named("coneCollider"), tagged(kTargetTag),
                [this](Obj nozzle, Obj bowl) { coneCreamPour(nozzle->parent(), bowl); });
}

Routine CakeLevel::shapesCome() {
  co_await seconds(0.5F);
  slide(shapes, {-2.23F, -1.26F});
  co_await seconds(0.5F);
  offer(shapes);
}

Routine CakeLevel::shapesMove() {
  retire(shapes);
  co_await seconds(0.1F);
  slide(shapes, {4.39F, -1.08F});
  dragSound->play();
  co_await seconds(0.8F);
  // This shake loops without end, so the stop three seconds later is what finishes it.
  tween::shakePosition(shapes, {.y = 0.13F, .time = 0.3F, .loop = Loop::loop});
  co_await seconds(3);
  tween::stop(shapes);
  tray->child(kTrayBatter)->hide();
  co_await seconds(0.3F);
  shapes->hide();
  tray->child(kTrayCream)->show();
  celebrate();
  co_await seconds(1.3F);
  slide(tray, {4.39F, -11.31F});
  start(afterShapes());
  selectAnyFruit->play();
}

// A plain function, not a coroutine: it sets the order at once and hands back the routine to run.
Routine CakeLevel::afterShapes() {
  // Set here because cuttingBoardCome runs again after each fruit and would restart the count.
  // With three slices per fruit, the first fruit laid takes 41 to 43 and the second 44 to 46.
  sliceOrder = 41;
  return cuttingBoardCome();
}

Routine CakeLevel::cuttingBoardCome() {
  co_await seconds(1.3F);
  slide(gridFruit, decoration.gridPos2->position() + Vec3{0.59F, 0.5F});
  slide(cutting.CuttingTray, {-0.58F, -1.34F});
  slide(cutting.knife, {-4.22F, -1.5F});
  co_await seconds(0.5F);
  for (int i = 0; i < FruitCutting::kFruits; ++i) offer(fruitG[i]);
  fruitCuttingWell->play();
}

// Called while a fruit stays in contact with the board. It retires the whole row, not just the
// chosen fruit, so no second one can be laid while this one is cut; cuttingBoardCome offers them
// again.
void CakeLevel::fruitPlace() {
  for (int i = 0; i < FruitCutting::kFruits; ++i) retire(fruitG[i]);
  disarm(cutting.CuttingTray);  // a fruit lies on it now
  fruitG[fCounter]->hide();
  const Obj onBoard = cutting.FruitList[fCounter];
  onBoard->show();
  dragSound->play();
  completion->play();
  offer(cutting.knife);
  for (int slice = 0; slice < kSlices; ++slice) onBoard->child(0)->child(slice)->setOrder(sliceOrder++);
}

void CakeLevel::ArrowCollider(Obj /*obj*/, Obj collision) {
  if (!cutting.cut(collision)) return;
  // A fruit whose number has no entry in kSetAside stays where it is. With four entries, numbers 0
  // to 3 would be moved and 4 skipped.
  if (fCounter >= 0 && fCounter < kSetAside.count()) cutting.setAside(fCounter, kSetAside[fCounter]);
  // False means more fruit is to be cut, so the board is set up again. True sends the fruit grid
  // 13 units aside and moves on to juicing.
  if (!cutting.countFruit()) {
    start(cuttingBoardCome());
    return;
  }
  slide(gridFruit, decoration.gridPos2->position() + Vec3{13, 0.5F});
  start(setFruitz());
}

Routine CakeLevel::setFruitz() {
  slide(cutting.knife, FruitCutting::kKnifeRest);
  co_await seconds(2);
  setFruit();
}

void CakeLevel::setFruit() {
  cutting.clearAway();
  start(juicerCome());
}

Routine CakeLevel::juicerCome() {
  co_await seconds(0.9F);
  plate2->child(0)->show();
  slide(juicer, kJuicerPlace);
  co_await seconds(0.5F);
  start(plateFruitBlink());
}

// Sets up the plate for the juice numbered fruitCounter, and runs again for each one. It shows the
// current fruit's graphics and switches off the others, on the plate and in the jug alike.
Routine CakeLevel::plateFruitBlink() {
  co_await seconds(0.5F);
  juice->setSprite(juiceSprites[fruitCounter]);
  for (int i = 0; i < fruitsPlate.count(); ++i) {
    fruitsJug[i]->hide();
    const bool shown = i == fruitCounter;
    for (const Obj pieces : {fruitsPlate[i], fruitsJug[i]}) {
      pieces->enable<Graphic>(shown);
      // The plate's child count is used for the jug as well, so each fruitsJug entry needs at
      // least as many children as its fruitsPlate counterpart.
      for (int k = 0; k < fruitsPlate[i]->childCount(); ++k) pieces->child(k)->enable<Graphic>(shown);
    }
  }
  fruitsPlate[fruitCounter]->show();
  plate2->child(0)->child(fruitCounter)->setLocalPosition({0.38F, 0.58F});
  slide(plate2, {-2.28F, -1.28F});
  co_await seconds(0.5F);
  offer(plate2);
}

Routine CakeLevel::fruitMove() {
  co_await dropByClip(plate2, jugJuicer, "putFruit2", dragSound, 1.3F);
  start(granderCome2());
}

Routine CakeLevel::granderCome2() {
  co_await seconds(0.4F);
  slide(grander2, kMasherPlace);
  co_await seconds(1);
  offer(grander2);
}

void CakeLevel::granderRub2() {
  arrow->hide();
  const Obj pieces = fruitsJug[fruitCounter];
  const EasedFill mashing{.tool = grander2,
                          .target = juicer,
                          .sound = granderSOund,
                          .stream = juicerParticle,
                          .rate = 0.005F,
                          .fadesIn = {juice},
                          .fadesOut = {pieces, pieces->child(0), pieces->child(1)},
                          .rest = kMasherPlace};
  if (!stir(mashing, "granderAniJ", {pieces})) return;
  // The same angle as the masher's release rule, so it rests alike whether or not it has been let
  // go.
  grander2->setAngle(-51);
  itemDropCount = 0;
  start(injectBowlCome());
}

Routine CakeLevel::injectBowlCome() {
  co_await seconds(0.5F);
  slide(grander2, {kMasherPlace.x, -10.51F});
  mixJuiceInbowl->play();
  // The bowl must arrive looking empty, because juicePourFun fades this child in.
  injectionBowl[fruitCounter]->child(0)->setAlpha(0);
  slide(injectionBowl[fruitCounter], {-2.49F, -0.79F});
  co_await seconds(1);
  offer(juicer);
}

void CakeLevel::juicePourFun() {
  juicer->setAngle(54);
  if (!fill({.tool = juicer,
             .target = creamBowl[fruitCounter],
             .sound = waterSound,
             .stream = juiceFall[fruitCounter],
             .fadesIn = {injectionBowl[fruitCounter]->child(0)},
             .fadesOut = {juice},
             .rest = kJuicerPlace})) {
    return;
  }
  juicer->setScale(1);
  CoinMove();
  start(nextPlateCome());
}

Routine CakeLevel::nextPlateCome() {
  // fruitCounter keeps its value during this wait, so letting go of the juicer just after the pour
  // still stops the stream and disarms the bowl of the juice just finished.
  co_await seconds(0.5F);
  ++fruitCounter;
  co_await seconds(0.5F);
  slide(injectionBowl[fruitCounter - 1], {-4.66F, -11.3F});
  // With four juices the counter runs from 0 to 3; on reaching 4 the juicer leaves and the
  // syringes come.
  if (fruitCounter < kJuices) {
    start(plateFruitBlink());
  } else {
    slide(juicer, {4.59F, -11.48F});
    // Started by member pointer, not by calling it, so that tickPress3 can stop it by the same
    // pointer.
    start(&CakeLevel::injectionsCome);
  }
}

// Made afresh for each use, so which tool is in hand is kept in the level's jarCounter. Syringes
// and cones fill the same creamBowl list but differ in tools, tick, nozzle child and cream layer.
Piping CakeLevel::syringePiping() {
  return {*this, hanger, creams, creamSprite, creamPos, creamBowl, tickBtn3, kSyringeNozzleChild, kCreamLayer, 50};
}

Piping CakeLevel::conePiping() {
  return {*this, hangerCone, cones, coneSprites, conePos, creamBowl, tickBtn4, kConeNozzleChild, kConeCreamLayer, 0};
}

// Brings the tray back into view, then the rack. It takes 2.3 seconds, and callers offer the tools
// after that.
Routine CakeLevel::bringRack(Obj rack, Vec3 place) {
  co_await seconds(1);
  slide(tray, {4.06F, -1.17F});
  co_await seconds(0.5F);
  slide(rack, place);
  co_await seconds(0.8F);
}

Routine CakeLevel::injectionsCome() {
  co_await bringRack(hanger, {-5.83F, -1.31F});
  syringePiping().offerAll();
}

// The bottle argument is unused because jarCounter already identifies the tool. A true result
// brings the rack round again for another syringe.
void CakeLevel::creamPour(Obj /*creamBottle*/, Obj objBowl) {
  if (syringePiping().pipe(jarCounter, objBowl)) start(&CakeLevel::injectionsCome);
}

void CakeLevel::tickPress3() {
  if (!syringePiping().finish({-5.83F, -13.31F})) return;
  // A filled bowl may have started another round that is still in its 2.3 second wait. Without
  // this stop it would bring the rack back and offer the syringes after the stage has ended.
  stop(&CakeLevel::injectionsCome);
  start(OvenCome());
}

Routine CakeLevel::creamConeCome() {
  co_await bringRack(hangerCone, {-4.59F, -0.68F});
  conePiping().offerAll();
}

void CakeLevel::coneCreamPour(Obj /*creamBottle*/, Obj objBowl) {
  if (conePiping().pipe(jarCounter, objBowl)) start(&CakeLevel::creamConeCome);
}

// Ends the cone stage as tickPress3 ends the syringes, including the stop of a pending round, but
// goes on to the cupcake instead of the oven.
void CakeLevel::tickPressCone() {
  if (!conePiping().finish({-4.59F, -10.68F})) return;
  stop(&CakeLevel::creamConeCome);
  start(cupCakeCome());
}

// Moves the tray first and brings the cupcake half a second later, then hands over to the
// decoration grid.
Routine CakeLevel::cupCakeCome() {
  co_await seconds(1);
  slide(tray, places_.trayBeforeCupCake);
  co_await seconds(0.5F);
  slide(cupCake, places_.cupCake);
  co_await seconds(0.5F);
  start(decGridCome());
}

}  // namespace game
