/*
 * Plays the fridge's scenes as coroutines that touch rules, links and the level start: a step
 * moves things, waits out the movement with co_await seconds, then hands on through a link or arms
 * a shape for the next touch. The bowl goes through fridgeCome, bowlMoveInFridge, fridgeCome2 and
 * doorOpen; the tray through trayMoveInFridge, fridgeBtnIndi, fridge2Done and trayComeOut, with
 * tray_ carrying it from the first to the last. The four links named after something have no
 * default, so a level must set each before its routine runs: calling an empty std::function
 * throws.
 */
#include "game/recipe/stages/fridge.h"

#include "game/frame/sound_bank.h"

namespace game {

FridgeStage::FridgeStage(RecipeLevel& level, Shared shared, const Places& places, Rows rows)
    : level_(level), shared_(shared), places_(places), rows_(rows) {}

void FridgeStage::addRules(TouchRules& rules) {
  rules.onBegin(named("bowl"), named("fridge"), [this] { bowlMoveInFridgeFun(); });
  if (rows_.doorOpensOnPress) rules.onPress(named("fridge"), [this] { doorOpenFun(); });
}

void FridgeStage::addCarryRules(TouchRules& rules, const Match& item) {
  rules.onPress(item, [this](Obj held) {
    // Arming here and disarming on release ties the fridge's shape to the item being in the hand.
    level_.pointAt(fridge, 1, 0);
    arm(fridge);
    pulse(held, true);
    setDoorOpen(true);
  });
  rules.onRelease(item, [this](Obj held) {
    level_.handIndi->hide();
    disarm(fridge);
    pulse(held, true);
    setDoorOpen(false);
  });
}

void FridgeStage::addChillRules(TouchRules& rules) {
  holdRows(
      level_, rules, named("btnFridge"), [this] { fridgeAqkingFun(); }, [this] { fridge2WorkingStopFun(); });
}

void FridgeStage::setDoorOpen(bool open) const {
  fridgeDoor->setScale(open ? places_.doorOpen : kDoorShut);
  level_.doorSound->play();
}

Routine FridgeStage::fridgeCome() {
  co_await seconds(0.4F);
  slide(shared_.whisk, places_.whiskAway);
  co_await seconds(0.8F);
  slideInWorld(fridge, places_.fridge);
  co_await seconds(1);
  offer(shared_.bowl);
  links.bowlOffered();
}

Routine FridgeStage::bowlMoveInFridge() {
  const Obj bowl = shared_.bowl;
  // Both shapes go before the first wait, so the contact that started this routine does not start
  // it again while the bowl slides.
  retire(bowl);
  disarm(fridge);
  level_.dragSound->play();
  slide(bowl, places_.bowlInside);
  co_await seconds(0.7F);
  setDoorOpen(false);
  level_.celebrate();
  co_await seconds(1);
  slideInWorld(fridge, places_.gone);
  slide(bowl, places_.bowlGone);
  co_await seconds(0.9F);
  level_.start(links.afterBowlIn());
}

Routine FridgeStage::fridgeCome2() {
  co_await seconds(0.2F);
  slide(shared_.bowl, places_.bowlInside);
  slideInWorld(fridge, places_.fridge);
  co_await seconds(0.8F);
  level_.pointAt(fridge, 1, 0);
  arm(fridge);
}

// The row is checked here as well as in addRules, for callers that come directly; doorOpen has no
// such check, so a scene's own step can start it with the row off.
void FridgeStage::doorOpenFun() {
  if (rows_.doorOpensOnPress) level_.start(doorOpen());
}

Routine FridgeStage::doorOpen() {
  const Obj bowl = shared_.bowl;
  disarm(fridge);
  level_.doorSound->play();
  level_.handIndi->hide();
  fridgeDoor->setScale(places_.doorOpen);
  level_.dragSound->play();
  slide(bowl, bowl->position() + Vec3{0, 0.2F}, 0.4F);
  // The wait equals the lift's 0.4 seconds. A new slide takes the place of a running one, so a
  // shorter wait would cut the lift off.
  co_await seconds(0.4F);
  slide(bowl, places_.bowlOut);
  co_await seconds(0.7F);
  setDoorOpen(false);
  level_.celebrate();
  co_await seconds(1);
  slideInWorld(fridge, places_.gone);
  links.afterBowlOut();
}

Routine FridgeStage::trayMoveInFridge(Obj tray) {
  // Kept for trayComeOut, which takes no argument; a later tray replaces it.
  tray_ = tray;
  retire(tray);
  disarm(fridge);
  level_.dragSound->play();
  slide(tray, places_.trayInside);
  if (places_.trayInsideScale != Vec3{0, 0, 0}) resize(tray, places_.trayInsideScale);
  co_await seconds(0.7F);
  setDoorOpen(false);
  level_.celebrate();
  if (rows_.cheersAloud) SoundManager23::cheer();
  co_await seconds(0.5F);
  level_.start(links.afterTrayIn());
  // A fridge that has no Body, as after an earlier tray, passes through here unchanged.
  if (const auto body = fridge->get<Body>()) body->remove();
}

Routine FridgeStage::fridgeBtnIndi() {
  co_await seconds(0.5F);
  // The hand shows the button to hold, wherever a scene stands it on its fridge.
  level_.pointAt(btnFridge, 1, 0);
  arm(btnFridge);
  freeze(btnFridge, false);
}

Hold FridgeStage::chill() {
  return {level_, isfridgeWorking, btnFridge, fridgeSound, fridgeParticle, {fridge}};
}

void FridgeStage::fridgeAqkingFun() {
  chill().press();
  rattle(fridge, {0, 0.02F}, 0.3F);
}

void FridgeStage::fridge2WorkingStopFun() {
  chill().release();
}

Routine FridgeStage::fridge2Done() {
  chill().end();
  level_.celebrate();
  co_await seconds(1.5F);
  level_.start(trayComeOut());
}

Routine FridgeStage::trayComeOut() {
  const Obj tray = tray_;
  disarm(btnFridge);
  disarm(fridge);
  level_.handIndi->hide();
  setDoorOpen(true);
  level_.dragSound->play();
  // The row decides which height the lift counts from. With an unscaled parent at y 2 and the tray
  // at local y -1, the world y is 1, so the slide heads for y 2 with the row on and y 0 with it
  // off.
  const Vec3 from = rows_.trayLiftsFromWorld ? tray->position() : tray->localPosition();
  slide(tray, from + Vec3{0, 1}, 0.4F);
  co_await seconds(0.4F);
  if (places_.trayOutScale != Vec3{0, 0, 0}) resize(tray, places_.trayOutScale);
  slide(tray, places_.trayOut);
  co_await seconds(0.7F);
  setDoorOpen(false);
  level_.celebrate();
  co_await seconds(1);
  slideInWorld(fridge, places_.gone);
  level_.start(links.afterTrayOut());
}

}  // namespace game
