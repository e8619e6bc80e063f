// The longer bake that a scene may start: the shape press, five fruits to cut, four juices, syringes of cream and the
// oven; and cones of cream, a cupcake and the decoration.
#include "game/levels/cake_steps/cake_level.h"

namespace game {

void CakeSteps::addTemplateRules() {
  level_.aimRows(named("shapes"), tray, 1);
  level_.rules().onBegin(named("shapes"), named("tray"), [this] { shapesMoveFun(); });

  if (rows_.fruitAndJuices) {
    cutting.addRules(level_.rules());
    cutting.links.next = [this] { return juices.juicerCome(); };
  }
  juices.addRules(level_.rules());
  juices.links.next = [this] { syringes.startInjections(); };
  juices.links.pourTarget = [this] { return syringes.creamBowl[juices.fruitCounter]; };
  juices.links.mashed = [this] { shelf.itemDropCount = 0; };
  syringes.addRules(level_.rules());
  syringes.links.afterSyringes = [this] { return oven.OvenCome(); };
  syringes.links.afterCones = [this] { return cupCakeCome(); };
}

Routine CakeSteps::shapesCome() {
  return bringIn(shapes, {-2.23F, -1.26F}, 0.5F, 0.5F);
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
