/*
 * Pipes cream into one set of bowls with two racks of tools, syringes for one layer and cones for
 * another. Both racks take the same path: a press stores the tool's number in jarCounter, its
 * nozzle touching a bowl pipes with that number, and a pour that reports true brings the rack in
 * again. A tick ends a rack's turn and starts the routine linked after it.
 */
#include "game/recipe/stages/syringe.h"

namespace game {

// The places and the tray are kept by reference, so both must outlive the stage.
SyringeStage::SyringeStage(RecipeLevel& level, const Places& places, Obj& tray)
    : level_(level), places_(places), tray_(tray) {}

Piping SyringeStage::syringePiping() {
  return {level_, hanger, creams, creamSprite, creamPos, creamBowl, tickBtn3, kSyringeNozzleChild, kCreamLayer, 50};
}

Piping SyringeStage::conePiping() {
  return {level_, hangerCone, cones, coneSprites, conePos, creamBowl, tickBtn4, kConeNozzleChild, kConeCreamLayer, 0};
}

void SyringeStage::addRules(TouchRules& rules) {
  const auto addTools = [this, &rules](const char* tag, Piping (SyringeStage::*piping)()) {
    rules.onPress(tagged(tag), [this, piping](Obj tool) {
      // The pours ignore the tool passed to them, so this number alone tells them which one is in
      // use.
      jarCounter = tool->number();
      (this->*piping)().pickUp(tool, "handiNidsmallBowls");
    });
    rules.onRelease(tagged(tag), [this, piping](Obj tool) {
      (this->*piping)().putDown(tool);
      if (links.putDown) links.putDown(tool);
    });
  };
  addTools(kSyringeTag, &SyringeStage::syringePiping);
  addTools(kConeTag, &SyringeStage::conePiping);
  rules.onStay(named("injectionCollider"), tagged(kBowlTag),
               [this](Obj nozzle, Obj bowl) { creamPour(nozzle->parent(), bowl); });
  rules.onStay(named("coneCollider"), tagged(kBowlTag),
               [this](Obj nozzle, Obj bowl) { coneCreamPour(nozzle->parent(), bowl); });
}

Routine SyringeStage::bringRack(Obj rack, Vec3 place) {
  co_await seconds(1);
  slide(tray_, places_.tray);
  co_await seconds(0.5F);
  slide(rack, place);
  co_await seconds(0.8F);
}

void SyringeStage::startInjections() {
  // Started under the method's own address, the key by which tickPress3 stops it.
  level_.start(engine::Operation{&SyringeStage::injectionsCome}, injectionsCome());
}

void SyringeStage::startCones() {
  level_.start(engine::Operation{&SyringeStage::creamConeCome}, creamConeCome());
}

Routine SyringeStage::injectionsCome() {
  co_await bringRack(hanger, places_.syringes);
  syringePiping().offerAll();
}

void SyringeStage::creamPour(Obj /*creamBottle*/, Obj objBowl) {
  if (syringePiping().pipe(jarCounter, objBowl)) startInjections();
}

void SyringeStage::tickPress3() {
  if (!syringePiping().finish(places_.syringesAway)) return;
  // A rack still on its way in, which takes 1 + 0.5 + 0.8 = 2.3 seconds, could otherwise slide
  // back after the tick.
  level_.stop(&SyringeStage::injectionsCome);
  level_.start(links.afterSyringes());
}

Routine SyringeStage::creamConeCome() {
  co_await bringRack(hangerCone, places_.cones);
  conePiping().offerAll();
}

void SyringeStage::coneCreamPour(Obj /*creamBottle*/, Obj objBowl) {
  if (conePiping().pipe(jarCounter, objBowl)) startCones();
}

void SyringeStage::tickPressCone() {
  if (!conePiping().finish(places_.conesAway)) return;
  level_.stop(&SyringeStage::creamConeCome);
  level_.start(links.afterCones());
}

}  // namespace game
