// The cake steps put together: the shelf and the batter are stages of their own, and lead into the rest.
#include "game/levels/cake_steps/cake_level.h"

namespace game {

CakeSteps::CakeSteps(RecipeLevel& level, DecorationStage& decoration, const Places& places, Rows rows,
                     const Stages& stages)
    : level_(level),
      shelf(level, {}, {.items = stages.shelfItems, .snapTime = stages.shelfSnap}),
      batter(level, stages.batter, stages.batterRows),
      cream(level, decoration, places.cream, {tray, batter.bowl, finalCake, bgFruits, kTrayCream, kTrayFruit}),
      oven(level, places.oven, {.takesTray = rows.ovenEntry}, tray),
      stoveStage(level, places.stove, rows.stove, Cone, rubSound),
      decoration(decoration),
      juices(level, kJuicePlaces, {.pours = rows.fruitAndJuices, .masherGrinds = rows.masherGrinds}),
      syringes(level, places_.racks, tray),  // it keeps a reference to the places, which are copied below
      places_(places),
      rows_(rows) {
  shelf.links.cleared = [this] {
    if (!places_.showsMixingTable) return;
    bgMix->show();
    table->show();
  };
  // The links look up their targets when they are called, not now, so a level may still replace
  // what `links` holds after this constructor.
  shelf.links.next = [this] { return batter.bowlCome(); };
  batter.links.cheer = [this] { links.cheer(); };
  links.afterPiping = [this] { return coneDone(); };
  links.afterShapes = [this] { return cuttingBoardCome(); };
  // An empty cheer, so that the stages can call it even in a level that sets none.
  links.cheer = [] {};
  // Matching rows run in the order they were added, so the order of these addRules calls decides
  // which stage answers a shared touch first.
  shelf.addRules(level.rules());
  batter.addRules(level.rules());
  cream.addRules(level.rules());
  cream.links.next = [this] { return oven.OvenCome(); };
  oven.addRules(level.rules());
  oven.links.afterBaking = [this] { level_.start(links.afterBaking()); };
  oven.links.cheer = [this] { links.cheer(); };
  oven.links.bakedShows = [this](float alpha) { setAlpha(trayLayer(kTrayBaked), alpha); };
  oven.links.burntShows = [this](float alpha) { setAlpha(trayLayer(kTrayBurnt), alpha); };
  addConeRules();
  addTemplateRules();
  stoveStage.links.next = [this] { return coneCome(); };
  stoveStage.links.cheer = [this] { links.cheer(); };
  stoveStage.addRules(level.rules());
}

Routine CakeSteps::coneCome() {
  co_await seconds(0.8F);
  stoveStage.leave();
  slide(tray, {-1.34F, -0.25F}, 0.7F);
  slide(Cone, StoveStage::kConeWaits, 0.7F);
  // Shorter than the 0.7 second slides: the cone is offered 1.1 seconds after the start, with
  // about 0.4 seconds of its glide left.
  co_await seconds(0.3F);
  offerCone();
}

// The base CakeSteps is built before the member decorating_, so its constructor may only bind the
// reference to it; the decoration's links are set in the body, once it exists.
CakeLevel::CakeLevel(Frame frame, const Places& places, Rows rows, const Stages& stages)
    : RecipeLevel(frame), CakeSteps(*this, decorating_, places, rows, stages) {
  decorating_.links = {.dish = [this] { return cupCake; }, .decorated = [this] { start(levelUpCal()); }};
  // The shelf is the default opening; openWith puts another step in its place.
  entry = [this] { return shelf.itemsPlaceBlinkCome(); };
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

}  // namespace game
