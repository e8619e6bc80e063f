// An ice tray is chosen and filled cell by cell, and frozen in the fridge while its button is held.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {

void level5::addTrayRules() {
  fridgeStage.links = {.afterBowlIn = [this] { return cuttingBoardCome(); },
                       .afterBowlOut = [this] { sideSteps.jarsStage.jarsComeFun(); },
                       .afterTrayIn = [this] { return fridgeStage.fridgeBtnIndi(); },
                       .afterTrayOut = [this] { return trayIce2Come(); }};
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

  sideSteps.jarsStage.addJugRules(rules_);

  // The tray, or a bowl that goes into the fridge the same way.
  for (const Match& intoFridge : {named("trayIce"), tagged(kGlassTag)}) fridgeStage.addCarryRules(rules_, intoFridge);
  rules_.onBegin(named("trayIce"), named("fridge"), [this] { start(fridgeStage.trayMoveInFridge(trayIce)); });

  fridgeStage.addChillRules(rules_);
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
  ice.trayIce2->setSprite(traySprites2[style]);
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
  start(sideSteps.jarsStage.jugCome2());
}

Routine level5::fridgeCome3() {
  co_await seconds(0.4F);
  co_await seconds(0.8F);
  slide(sideSteps.jarsStage.jug2, kJarsPlaces.jugGone);
  slideInWorld(fridgeStage.fridge, kFridgePlaces.forTray);
  co_await seconds(1);
  offer(trayIce);
  icecubesinfridge->play();
}

}  // namespace game
