// The longer bake that a scene may start: the shape press, five fruits to cut, four juices, syringes of cream and the
// oven; and cones of cream, a cupcake and the decoration.
#include "game/levels/cake_steps/cake_level.h"

namespace game {
namespace {

constexpr Vec3 kJuicerPlace{2.77F, -0.54F};
constexpr Vec3 kMasherPlace{-2.56F, -0.51F};

}  // namespace

void CakeSteps::addTemplateRules() {
  level_.rules().onPress(named("shapes"), [this](Obj press) { aimAt(press, tray, 1); });
  level_.rules().onRelease(named("shapes"), [this](Obj press) { stopAiming(press, tray); });
  level_.rules().onBegin(named("shapes"), named("tray"), [this] { shapesMoveFun(); });

  if (rows_.fruitAndJuices) {
    cutting.addRules(level_.rules());
    cutting.links.next = [this] { return juicerCome(); };

    level_.rules().onPress(named("plate2"), [this](Obj plate) {
      level_.playHand("handIndiJuicerJug");
      arm(jugJuicer);
      pulse(plate, false);
    });
    level_.rules().onRelease(named("plate2"), [this](Obj plate) { stopAiming(plate, jugJuicer); });
    level_.rules().onStay(named("plate2"), named("jugJuicer"), [this] { fruitMoveFun(); });
  }

  level_.rules().onPress(named("grander2"), [this](Obj masher) {
    aimAt(masher, juicer, 1);
    masher->setAngle(0);
  });
  level_.rules().onRelease(named("grander2"), [this](Obj masher) {
    stopAiming(masher, juicer);
    stopStirring(masher, juicerParticle, {fruitsJug[fruitCounter]});
    masher->setAngle(-51);
  });
  if (rows_.masherGrinds) {
    level_.rules().onStay(named("grander2"), named("juicer"), [this] { granderRub2(); });
  }

  if (rows_.fruitAndJuices) {
    level_.rules().onPress(named("juicer"), [this](Obj item) {
      aimAt(item, injectionBowl[fruitCounter], 1.3F);
      item->setScale(0.7F);
    });
    level_.rules().onRelease(named("juicer"), [this](Obj item) {
      stopAiming(item, injectionBowl[fruitCounter]);
      item->setAngle(0);
      item->setScale(1);
      juiceFall[fruitCounter]->stop();
      level_.waterSound->stop();
    });
    level_.rules().onStay(named("juicer"), tagged(kTargetTag), [this] { juicePourFun(); });
  }

  const auto addTools = [this](const char* tag, Piping (CakeSteps::*piping)()) {
    level_.rules().onPress(tagged(tag), [this, piping](Obj tool) {
      jarCounter = tool->number();
      (this->*piping)().pickUp(tool, "handiNidsmallBowls");
    });
    level_.rules().onRelease(tagged(tag), [this, piping](Obj tool) { (this->*piping)().putDown(tool); });
  };
  addTools(kSyringeTag, &CakeSteps::syringePiping);
  addTools(kConeTag, &CakeSteps::conePiping);
  level_.rules().onStay(named("injectionCollider"), tagged(kTargetTag),
                        [this](Obj nozzle, Obj bowl) { creamPour(nozzle->parent(), bowl); });
  level_.rules().onStay(named("coneCollider"), tagged(kTargetTag),
                        [this](Obj nozzle, Obj bowl) { coneCreamPour(nozzle->parent(), bowl); });
}

Routine CakeSteps::shapesCome() {
  co_await seconds(0.5F);
  slide(shapes, {-2.23F, -1.26F});
  co_await seconds(0.5F);
  offer(shapes);
}

Routine CakeSteps::shapesMove() {
  retire(shapes);
  co_await seconds(0.1F);
  slide(shapes, {4.39F, -1.08F});
  level_.dragSound->play();
  co_await seconds(0.8F);
  tween::shakePosition(shapes, {.y = 0.13F, .time = 0.3F, .loop = Loop::loop});
  co_await seconds(3);
  tween::stop(shapes);
  tray->child(kTrayBatter)->hide();
  co_await seconds(0.3F);
  shapes->hide();
  tray->child(kTrayCream)->show();
  level_.celebrate();
  co_await seconds(1.3F);
  slide(tray, {4.39F, -11.31F});
  cutting.sliceOrder = 41;
  level_.start(links.afterShapes());
  selectAnyFruit->play();
}

Routine CakeSteps::juicerCome() {
  co_await seconds(0.9F);
  plate2->child(0)->show();
  slide(juicer, kJuicerPlace);
  co_await seconds(0.5F);
  level_.start(plateFruitBlink());
}

Routine CakeSteps::plateFruitBlink() {
  co_await seconds(0.5F);
  juice->setSprite(juiceSprites[fruitCounter]);
  for (int i = 0; i < fruitsPlate.count(); ++i) {
    fruitsJug[i]->hide();
    const bool shown = i == fruitCounter;
    for (const Obj pieces : {fruitsPlate[i], fruitsJug[i]}) {
      pieces->enable<Graphic>(shown);
      for (int k = 0; k < fruitsPlate[i]->childCount(); ++k) pieces->child(k)->enable<Graphic>(shown);
    }
  }
  fruitsPlate[fruitCounter]->show();
  plate2->child(0)->child(fruitCounter)->setLocalPosition({0.38F, 0.58F});
  slide(plate2, {-2.28F, -1.28F});
  co_await seconds(0.5F);
  offer(plate2);
}

Routine CakeSteps::fruitMove() {
  co_await level_.dropByClip(plate2, jugJuicer, "putFruit2", level_.dragSound, 1.3F);
  level_.start(granderCome2());
}

Routine CakeSteps::granderCome2() {
  co_await seconds(0.4F);
  slide(grander2, kMasherPlace);
  co_await seconds(1);
  offer(grander2);
}

void CakeSteps::granderRub2() {
  level_.arrow->hide();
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
  grander2->setAngle(-51);
  itemDropCount = 0;
  level_.start(injectBowlCome());
}

Routine CakeSteps::injectBowlCome() {
  co_await seconds(0.5F);
  slide(grander2, {kMasherPlace.x, -10.51F});
  mixJuiceInbowl->play();
  injectionBowl[fruitCounter]->child(0)->setAlpha(0);
  slide(injectionBowl[fruitCounter], {-2.49F, -0.79F});
  co_await seconds(1);
  offer(juicer);
}

void CakeSteps::juicePourFun() {
  juicer->setAngle(54);
  if (!level_.fill({.tool = juicer,
                    .target = creamBowl[fruitCounter],
                    .sound = level_.waterSound,
                    .stream = juiceFall[fruitCounter],
                    .fadesIn = {injectionBowl[fruitCounter]->child(0)},
                    .fadesOut = {juice},
                    .rest = kJuicerPlace})) {
    return;
  }
  juicer->setScale(1);
  level_.CoinMove();
  level_.start(nextPlateCome());
}

Routine CakeSteps::nextPlateCome() {
  co_await seconds(0.5F);
  ++fruitCounter;
  co_await seconds(0.5F);
  slide(injectionBowl[fruitCounter - 1], {-4.66F, -11.3F});
  if (fruitCounter < kJuices) {
    level_.start(plateFruitBlink());
  } else {
    slide(juicer, {4.59F, -11.48F});
    level_.start(engine::Operation{&CakeSteps::injectionsCome}, injectionsCome());
  }
}

Piping CakeSteps::syringePiping() {
  return {level_, hanger, creams, creamSprite, creamPos, creamBowl, tickBtn3, kSyringeNozzleChild, kCreamLayer, 50};
}

Piping CakeSteps::conePiping() {
  return {level_, hangerCone, cones, coneSprites, conePos, creamBowl, tickBtn4, kConeNozzleChild, kConeCreamLayer, 0};
}

Routine CakeSteps::bringRack(Obj rack, Vec3 place) {
  co_await seconds(1);
  slide(tray, {4.06F, -1.17F});
  co_await seconds(0.5F);
  slide(rack, place);
  co_await seconds(0.8F);
}

Routine CakeSteps::injectionsCome() {
  co_await bringRack(hanger, {-5.83F, -1.31F});
  syringePiping().offerAll();
}

void CakeSteps::creamPour(Obj /*creamBottle*/, Obj objBowl) {
  if (syringePiping().pipe(jarCounter, objBowl))
    level_.start(engine::Operation{&CakeSteps::injectionsCome}, injectionsCome());
}

void CakeSteps::tickPress3() {
  if (!syringePiping().finish({-5.83F, -13.31F})) return;
  level_.stop(&CakeSteps::injectionsCome);
  level_.start(OvenCome());
}

Routine CakeSteps::creamConeCome() {
  co_await bringRack(hangerCone, {-4.59F, -0.68F});
  conePiping().offerAll();
}

void CakeSteps::coneCreamPour(Obj /*creamBottle*/, Obj objBowl) {
  if (conePiping().pipe(jarCounter, objBowl))
    level_.start(engine::Operation{&CakeSteps::creamConeCome}, creamConeCome());
}

void CakeSteps::tickPressCone() {
  if (!conePiping().finish({-4.59F, -10.68F})) return;
  level_.stop(&CakeSteps::creamConeCome);
  level_.start(cupCakeCome());
}

Routine CakeSteps::cupCakeCome() {
  co_await seconds(1);
  if (places_.trayBeforeCupCake) {
    slide(tray, *places_.trayBeforeCupCake);
    co_await seconds(0.5F);
  }
  slide(cupCake, places_.cupCake);
  co_await seconds(0.5F);
  level_.start(decGridCome());
}

}  // namespace game
