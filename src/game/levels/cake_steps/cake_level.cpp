// The cake steps put together: the shelf and the batter are stages of their own, and lead into the rest.
#include "game/levels/cake_steps/cake_level.h"

namespace game {

CakeSteps::CakeSteps(RecipeLevel& level, Decoration& decoration, const Places& places, Rows rows, const Stages& stages)
    : level_(level),
      shelf(level, {}, {.items = stages.shelfItems}),
      batter(level, stages.batter, stages.batterRows),
      decoration(decoration),
      juices(level, kJuicePlaces, {.pours = rows.fruitAndJuices, .masherGrinds = rows.masherGrinds}),
      places_(places),
      rows_(rows) {
  shelf.links.cleared = [this] {
    if (!places_.showsMixingTable) return;
    bgMix->show();
    table->show();
  };
  shelf.links.next = [this] { return batter.bowlCome(); };
  batter.links.cheer = [this] { links.cheer(); };
  links.afterOven = [this] { return trayComeOut(); };
  links.afterPiping = [this] { return coneDone(); };
  links.afterShapes = [this] { return cuttingBoardCome(); };
  links.ovenArrives = [] {};
  links.ovenStops = [this] { oven.end(); };
  links.cheer = [] {};
  links.firstTopping = [this] { return this->decoration.dec1; };
  shelf.addRules(level.rules());
  batter.addRules(level.rules());
  addChoiceRules();
  addBakingRules();
  addConeRules();
  addTemplateRules();
  addStoveRules();
}

CakeLevel::CakeLevel(Frame frame, const Places& places, Rows rows, const Stages& stages)
    : RecipeLevel(frame), CakeSteps(*this, decorating_, places, rows, stages) {
  entry = [this] { return shelf.itemsPlaceBlinkCome(); };
}

void CakeSteps::aimAt(Obj item, Obj target, float handAbove) const {
  level_.pointAt(target, handAbove);
  arm(target);
  pulse(item, false);
}

void CakeSteps::stopAiming(Obj item, Obj target) const {
  level_.handIndi->hide();
  disarm(target);
  pulse(item, true);
}

List<Obj> CakeSteps::trayLayer(TrayChild which) const {
  return batter.trayLayer(which);
}

void CakeSteps::setAlpha(const List<Obj>& layers, float alpha) {
  for (const Obj layer : layers) layer->setAlpha(alpha);
}

Routine CakeDragTool::stopItemsANi() {
  co_await seconds(1);
  cake().waterSound->stop();
}

// While the button is held the cake shows as far as the bar stood when the frame began.
void CakeSteps::heatOven() {
  if (oven.isOvenWorking) setAlpha(trayLayer(kTrayBaked), level_.statusSlider->value());
  const OvenBake::Outcome outcome = oven.heat();
  if (outcome == OvenBake::Outcome::baked) {
    setAlpha(trayLayer(kTrayBaked), kOpaque);
    level_.start(OvenDone());
  }
  if (outcome == OvenBake::Outcome::burnt) {
    setAlpha(trayLayer(kTrayBaked), 0);
    setAlpha(trayLayer(kTrayBurnt), kOpaque);
    level_.start(mixtureBurnt());
  }
  oven.cool();
}

}  // namespace game
