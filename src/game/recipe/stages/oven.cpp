/*
 * Takes a dish through the oven: a touch on the tray opens the door, a drop starts trayMoveInOven,
 * and heatOven, called once a frame, turns the heat into one of two endings. Baked leads to
 * OvenDone and the afterOven link; burnt shows a panel, from which retry goes back to the button
 * and skip joins the baked path. The base class does the heating, while this stage supplies the
 * movement, the dish's looks and the order of the steps.
 */
#include "game/recipe/stages/oven.h"

namespace game {

OvenStage::OvenStage(RecipeLevel& level, const Places& places, Obj& tray) : OvenStage(level, places, Rows{}, tray) {}

OvenStage::OvenStage(RecipeLevel& level, const Places& places, Rows rows, Obj& tray)
    : OvenBake(level), level_(level), places_(places), rows_(rows), tray_(tray) {
  // Both links get their defaults here, so a level that wants something else assigns its own after
  // construction.
  links.afterOven = [this] { return trayComeOut(); };
  links.stops = [this] { end(); };
}

void OvenStage::addRules(TouchRules& rules) {
  rules.onPress(named("tray"), [this](Obj item) {
    level_.pointAt(Oven, 1, 0);
    arm(Oven);
    pulse(item, true);
    setDoorOpen(true);
  });
  rules.onRelease(named("tray"), [this](Obj item) {
    level_.handIndi->hide();
    disarm(Oven);
    pulse(item, true);
    setDoorOpen(false);
  });
  // Without takesTray the tray still opens and shuts the door when touched, but it cannot be put
  // in and the button has no rules.
  if (!rows_.takesTray) return;
  rules.onBegin(named("tray"), named("oven"), [this] { trayMoveInOvenFun(); });

  rules.pin(named("btnOven"));
  rules.onPress(named("btnOven"), [this] { OvenWorkingFun(); });
  rules.onRelease(named("btnOven"), [this] { OvenWorkingStopFun(); });
}

// An absent burnt value leaves the burnt look as it is, while 0 clears it. So shows(kOpaque)
// touches only the baked look, and shows(0, kOpaque) swaps baked for burnt.
void OvenStage::shows(float baked, std::optional<float> burnt) const {
  if (links.bakedShows) links.bakedShows(baked);
  if (burnt && links.burntShows) links.burntShows(*burnt);
}

// While the button is held the dish shows as far as the bar stood when the frame began.
void OvenStage::heatOven() {
  if (isOvenWorking && links.bakedShows) links.bakedShows(level_.statusSlider->value());
  const Outcome outcome = heat();
  if (outcome == Outcome::baked) {
    shows(kOpaque);
    level_.start(OvenDone());
  }
  if (outcome == Outcome::burnt) {
    shows(0, kOpaque);
    level_.start(mixtureBurnt());
  }
  cool();
}

Routine OvenStage::OvenCome() {
  co_await seconds(0.8F);
  if (links.arrives) links.arrives();
  slide(tray_, places_.beside, 0.8F);
  slide(Oven, places_.oven, 0.8F);
  co_await seconds(0.8F);
  offer(tray_);
}

Routine OvenStage::trayMoveInOven() {
  // The overrides are read as the tray goes in, so a level must set them for a dish before that
  // moment.
  co_await takeIn(tray_, trayInOven.value_or(places_.trayInOven), scaleInOven.value_or(places_.scaleInOven),
                  links.cheer);
  level_.start(btnOvenIndi());
  if (const auto body = Oven->get<Body>()) body->remove();
}

Routine OvenStage::btnOvenIndi() {
  co_await seconds(0.5F);
  offerButton();
}

Routine OvenStage::OvenDone() {
  // Ends the baking here as well as in the stops link, because skip also arrives by this routine.
  end();
  level_.celebrate();
  if (links.cheer) links.cheer();
  co_await seconds(1.5F);
  level_.start(links.afterOven());
}

Routine OvenStage::mixtureBurnt() {
  links.stops();
  burntPanel->show();
  co_await seconds(1);
}

// The panel's buttons hide it and act once, so that a second press cannot bake the dish twice.
void OvenStage::retry() {
  if (!takeOnce(burntPanel)) return;
  // Both looks are cleared before the heat starts over, so the dish appears raw again. The tray
  // stays in the oven, so only the button has to be offered.
  shows(0, 0);
  startOver();
  level_.start(btnOvenIndi());
}

void OvenStage::skip() {
  if (!takeOnce(burntPanel)) return;
  shows(kOpaque, 0);
  level_.start(OvenDone());
}

Routine OvenStage::takeTrayOut() {
  level_.handIndi->hide();
  setDoorOpen(true);
  level_.dragSound->play();
  slide(tray_, places_.beside, 0.8F);
  resize(tray_, scaleOut.value_or(places_.scaleOut), 1);
  co_await seconds(0.7F);
  // The door shuts 0.7 seconds after the tray sets off on its 0.8 second slide, when it is nearly
  // at its place.
  setDoorOpen(false);
  level_.celebrate();
  if (links.cheer) links.cheer();
  co_await seconds(1);
}

Routine OvenStage::trayComeOut() {
  // Waits for the whole of takeTrayOut, including its last second, before the tray and the oven
  // leave.
  co_await takeTrayOut();
  if (places_.trayAway) slide(tray_, *places_.trayAway, 0.8F);
  slideInWorld(Oven, kOvenGone);
  links.afterBaking();
}

}  // namespace game
