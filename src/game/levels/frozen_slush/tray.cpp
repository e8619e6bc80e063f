// An ice tray is chosen and filled cell by cell, and frozen in the fridge while its button is held.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {

void Tray::addRules() {
  level_.fridgeStage.links = {.afterBowlIn = [this] { return level_.cuttingBoardCome(); },
                              .afterBowlOut = [this] { level_.sideSteps.jarsStage.jarsComeFun(); },
                              .afterTrayIn = [this] { return level_.fridgeStage.fridgeBtnIndi(); },
                              .afterTrayOut = [this] { return level_.trayIce2Come(); }};
  level_.rules().onPress(tagged(level5::kTrayStyleTag), [this](Obj style) {
    level_.itemCount = style->number();
    level_.pointAt(level_.trayIce, 0.1F, 0);
    pulse(trays[level_.itemCount], false);
    level5::raise(style);
  });
  level_.rules().onRelease(tagged(level5::kTrayStyleTag), [this](Obj style) {
    level_.itemCount = style->number();
    level_.handIndi->hide();
    pulse(trays[level_.itemCount], true);
    level5::restoreOrder(style);
    tryasBlinkFun();
  });
  level_.rules().onBegin(tagged(level5::kTrayStyleTag), named("trayIce"),
                         [this](Obj style, Obj) { trayPlaceFun(style); });

  level_.sideSteps.jarsStage.addJugRules(level_.rules());

  // The tray, or a bowl that goes into the fridge the same way.
  for (const Match& intoFridge : {named("trayIce"), tagged(level5::kGlassTag)})
    level_.fridgeStage.addCarryRules(level_.rules(), intoFridge);
  level_.rules().onBegin(named("trayIce"), named("fridge"),
                         [this] { level_.start(level_.fridgeStage.trayMoveInFridge(level_.trayIce)); });

  level_.fridgeStage.addChillRules(level_.rules());
}

Routine Tray::gridTrayCome() {
  co_await seconds(0.5F);
  gridTray->show();
  co_await seconds(1);
  tryasBlinkFun();
}

Routine Tray::trayBlink() {
  co_await seconds(0.5F);
  showAndOffer(trays);
  level_.trayIce->show();
  arm(level_.trayIce);
  level_.itemCount = level_.itemDropCount = 0;
  icecubstyleelect->play();
}

// Every picture that shows the tray or its ice takes the style. The last style put down before the tick counts.
Routine Tray::traysPlace(int style) {
  trays[style]->disable<Graphic>();
  disarm(level_.trayIce);
  level_.trayIce->show();
  level_.trayIce->setSprite(traySprites[style]);
  level_.ice.trayIce2->setSprite(traySprites2[style]);
  for (int cell = 0; cell < level5::kCells; ++cell) level_.trayIce->child(cell)->setSprite(waterSprites[style]);
  const Obj ice = level_.bowlIce->child(0);
  ice->setSprite(iceSprites[style]);
  for (int piece = 0; piece < 3; ++piece) ice->child(piece)->setSprite(iceSprites[style]);
  level_.trayIce->enable<Graphic>();
  disarm(trays[style]);
  co_await seconds(0.5F);
  level_.itemDropSound2->play();
  co_await seconds(0.5F);
  if (!trayChosen_) level_.tickBtn2->show();
}

void Tray::tick2Press() {
  if (!takeOnce(level_.tickBtn2)) return;
  trayChosen_ = true;
  level_.stop(&Tray::trayBlink);
  for (const Obj style : trays) retire(style);
  disarm(level_.trayIce);  // a re-offer may have armed it, and it waits for the fridge
  slide(gridTray, level_.gridPos2->position() + Vec3{10.3F, 0.5F});
  level_.handIndi->hide();
  level_.start(level_.sideSteps.jarsStage.jugCome2());
}

Routine Tray::fridgeCome3() {
  co_await seconds(0.4F);
  co_await seconds(0.8F);
  slide(level_.sideSteps.jarsStage.jug2, level5::kJarsPlaces.jugGone);
  slideInWorld(level_.fridgeStage.fridge, level5::kFridgePlaces.forTray);
  co_await seconds(1);
  offer(level_.trayIce);
  icecubesinfridge->play();
}

void Tray::tryasBlinkFun() {
  level_.start(Operation(&Tray::trayBlink), trayBlink());
}

void Tray::trayPlaceFun(Obj style) {
  level_.start(traysPlace(style->number()));
}

}  // namespace game
