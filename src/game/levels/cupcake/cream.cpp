// Syringes fill the cups before the oven, and cones frost them after it, each until the child presses the tick.
#include "game/levels/cupcake/cupcake.h"

namespace game {

// Built anew at each call, so nothing kept in the Piping itself lasts from one touch to the next.
// The syringes work on the kFilling layer, the cones on kFrosting.
Piping level2::syringePiping() {
  return {*this, hanger, creams, creamSprite, creamPos, creamBowl, tickBtn3, kSyringeNozzleChild, kFilling, 50};
}

Piping level2::conePiping() {
  return {*this, hangerCone, cones, coneSprites, conePos, creamBowl, tickBtn4, kConeNozzleChild, kFrosting, 0};
}

void level2::addCreamRules() {
  // One pair of rules serves both kinds of tool. The member pointer is called at each touch, so
  // the Piping is made then and not when the rules are added.
  const auto addTools = [this](const char* tag, Piping (level2::*piping)()) {
    rules_.onPress(tagged(tag), [this, piping](Obj tool) {
      // Remembers which tool is held; the pour functions use this number and ignore the tool they
      // are passed.
      jarCounter = tool->number();
      (this->*piping)().pickUp(tool, "handiNidsmallBowls");
    });
    rules_.onRelease(tagged(tag), [this, piping](Obj tool) {
      (this->*piping)().putDown(tool);
      tool->get<level2DragTool>()->start(&level2DragTool::stopItemsANi);
    });
  };
  addTools(kSyringeTag, &level2::syringePiping);
  addTools(kConeTag, &level2::conePiping);
  rules_.onStay(named("injectionCollider"), tagged(kTargetTag),
                [this](Obj nozzle, Obj cup) { creamPour(nozzle->parent(), cup); });
  rules_.onStay(named("coneCollider"), tagged(kTargetTag),
                [this](Obj nozzle, Obj cup) { coneCreamPour(nozzle->parent(), cup); });
}

// The rack is in place after 2.3 seconds (1 + 0.5 + 0.8), and the callers offer the tools only
// then.
Routine level2::bringRack(Obj rack, Vec3 place) {
  co_await seconds(1);
  slide(tray, {4.06F, -1.17F});
  co_await seconds(0.5F);
  slide(rack, place);
  co_await seconds(0.8F);
}

Routine level2::injectionsCome() {
  co_await bringRack(hanger, Vec3(-5.83F, -1.31F));
  syringePiping().offerAll();
}

// When pipe returns true the rack is brought and offered again, so filling goes on until the tick.
// The routine is started by its member pointer so that tickPress3 can stop it by the same one.
void level2::creamPour(Obj /*creamBottle*/, Obj objBowl) {
  if (syringePiping().pipe(jarCounter, objBowl)) start(&level2::injectionsCome);
}

void level2::tickPress3() {
  if (!syringePiping().finish({-5.83F, -13.31F})) return;
  // A rack still on its way would otherwise slide back in after finish has sent it off.
  stop(&level2::injectionsCome);
  start(OvenCome());
}

Routine level2::creamConeCome() {
  co_await bringRack(hangerCone, Vec3(-4.59F, -0.68F));
  conePiping().offerAll();
}

void level2::coneCreamPour(Obj /*creamBottle*/, Obj objBowl) {
  if (conePiping().pipe(jarCounter, objBowl)) start(&level2::creamConeCome);
}

void level2::tickPressCone() {
  if (!conePiping().finish({-4.59F, -10.68F})) return;
  stop(&level2::creamConeCome);
  start(cupCakeCome());
}

Routine level2DragTool::stopItemsANi() {
  const auto hush = [] {
    level2::instance->waterSound->stop();
    level2::instance->creamSound->stop();
  };
  co_await seconds(1);
  for (const Obj syringe : level2::instance->creams) streamOf(syringe)->stop();
  for (const Obj cone : level2::instance->cones) streamOf(cone)->stop();
  hush();
  co_await seconds(0.2F);
  hush();
}

}  // namespace game
