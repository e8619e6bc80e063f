// An ice tray is chosen and filled cell by cell, and frozen in the fridge while its button is held.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {

void level5::addTrayRules() {
  fridgeStage.links = {.afterBowlIn = [this] { return cuttingBoardCome(); },
                       .afterBowlOut = [this] { jarsStage.jarsComeFun(); },
                       .afterTrayIn = [this] { return fridgeBtnIndi(); }};
  rules_.onPress(tagged(kTrayStyleTag), [this](Obj style) {
    itemCount = style->number();
    pointAt(trayIce, 0.1F, 0);
    pulse(trays[itemCount], false);
    raise(style);
  });
  rules_.onRelease(tagged(kTrayStyleTag), [this](Obj style) {
    itemCount = style->number();
    handIndi->hide();
    pulse(trays[itemCount], true);
    restoreOrder(style);
    tryasBlinkFun();
  });
  rules_.onBegin(tagged(kTrayStyleTag), named("trayIce"), [this](Obj style, Obj) { trayPlaceFun(style); });

  jarsStage.addJugRules(rules_);

  // The tray, or a bowl that goes into the fridge the same way.
  for (const Match& intoFridge : {named("trayIce"), tagged(kGlassTag)}) fridgeStage.addCarryRules(rules_, intoFridge);
  rules_.onBegin(named("trayIce"), named("fridge"), [this] { start(fridgeStage.trayMoveInFridge(trayIce)); });

  rules_.pin(named("btnFridge"));
  rules_.onPress(named("btnFridge"), [this] {
    handIndi->hide();
    fridgeAqkingFun();
  });
  rules_.onRelease(named("btnFridge"), [this] {
    handIndi->show();
    fridge2WorkingStopFun();
  });
}

Routine level5::gridTrayCome() {
  co_await seconds(0.5F);
  gridTray->show();
  co_await seconds(1);
  tryasBlinkFun();
}

Routine level5::trayBlink() {
  co_await seconds(0.5F);
  for (const Obj style : trays) {
    style->show();
    style->enable<Graphic>();
    offer(style);
  }
  trayIce->show();
  arm(trayIce);
  itemCount = itemDropCount = 0;
  icecubstyleelect->play();
}

// Every picture that shows the tray or its ice takes the style. The last style put down before the tick counts.
Routine level5::traysPlace(int style) {
  trays[style]->disable<Graphic>();
  disarm(trayIce);
  trayIce->show();
  trayIce->setSprite(traySprites[style]);
  trayIce2->setSprite(traySprites2[style]);
  for (int cell = 0; cell < kCells; ++cell) trayIce->child(cell)->setSprite(waterSprites[style]);
  const Obj ice = bowlIce->child(0);
  ice->setSprite(iceSprites[style]);
  for (int piece = 0; piece < 3; ++piece) ice->child(piece)->setSprite(iceSprites[style]);
  trayIce->enable<Graphic>();
  disarm(trays[style]);
  co_await seconds(0.5F);
  itemDropSound2->play();
  co_await seconds(0.5F);
  if (!trayChosen_) tickBtn2->show();
}

void level5::tick2Press() {
  if (!takeOnce(tickBtn2)) return;
  trayChosen_ = true;
  stop(&level5::trayBlink);
  for (const Obj style : trays) retire(style);
  disarm(trayIce);  // a re-offer may have armed it, and it waits for the fridge
  slide(gridTray, gridPos2->position() + Vec3{10.3F, 0.5F});
  handIndi->hide();
  start(jarsStage.jugCome2());
}

Routine level5::fridgeCome3() {
  co_await seconds(0.4F);
  co_await seconds(0.8F);
  slide(jarsStage.jug2, kJarsPlaces.jugGone);
  slideInWorld(fridgeStage.fridge, {4.08F, -0.34F});
  co_await seconds(1);
  offer(trayIce);
  icecubesinfridge->play();
}

Routine level5::fridgeBtnIndi() {
  co_await seconds(0.5F);
  pointAt(fridgeStage.fridge, 1, 0);
  arm(fridgeStage.btnFridge);
}

Hold level5::fridgeHold() {
  return {*this,
          fridgeStage.isfridgeWorking,
          fridgeStage.btnFridge,
          fridgeStage.fridgeSound,
          fridgeStage.fridgeParticle,
          {fridgeStage.fridge}};
}

void level5::fridgeAqkingFun() {
  fridgeHold().press();
  rattle(fridgeStage.fridge, {0, 0.02F}, 0.3F);
}

void level5::fridge2WorkingStopFun() {
  fridgeHold().release();
}

Routine level5::fridge2Done() {
  fridgeHold().end();
  celebrate();
  co_await seconds(1.5F);
  start(trayComeOut());
}

Routine level5::trayComeOut() {
  disarm(fridgeStage.btnFridge);
  disarm(fridgeStage.fridge);
  handIndi->hide();
  fridgeStage.setDoorOpen(true);
  dragSound->play();
  slide(trayIce, trayIce->localPosition() + Vec3{0, 1}, 0.4F);
  co_await seconds(0.4F);
  slide(trayIce, {-1.61F, -1.61F});
  co_await seconds(0.7F);
  fridgeStage.setDoorOpen(false);
  celebrate();
  co_await seconds(1);
  slideInWorld(fridgeStage.fridge, {13.85F, -0.96F});
  start(trayIce2Come());
}

}  // namespace game
