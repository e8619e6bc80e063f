#include "game/levels/fruit_drink/fruit_drink.h"

namespace game {
namespace {

constexpr float kHoldStep = 0.002F;

}  // namespace

level8::level8() : RecipeLevel({.next = "level9", .replay = "level8"}) {
  openWith(&level8::cuttingBoardCome);
  cutting.addRules(rules_);
  cutting.links.beforeBoard = [this] {
    bgMix->hide();
    cutting.gridFruit->show();
  };
  cutting.links.next = [this] {
    cutting.gridFruit->hide();
    bgMix->show();
    return filling.juicerCome();
  };
  addJugRules();
  addIceRules();
  addGlassRules();
  linkBakery();
  // There is nothing to eat: the decoration's tick ends the level.
  decoration.links = {.dish = [this] { return cupCake; }, .decorated = [this] { start(levelUpCal()); }};
}

void level8::onStart() {
  instance = this;
  shareBatterTools();
  RecipeLevel::onStart();
}

// Both machines share the one bar. Each frame that one is held it fills a little more, and the machine's layer shows
// the bar's value from before; a full bar ends the machine, whose end clears the flag and the bar at once.
void level8::onFrame() {
  const auto run = [this](bool working, Obj layer, Routine (level8::*done)()) {
    if (!working) return;
    if (statusSlider->value() > Hold::kDoneAbove) {
      layer->setAlpha(kOpaque);
      start((this->*done)());
      return;
    }
    layer->setAlpha(statusSlider->value());
    advanceBar(kHoldStep);
  };
  // A scene that opens at the bakery's steps may have neither machine.
  if (isJuicerWorking) run(true, jugJuicer->child(Juicing::kJuiceLayer), &level8::juicerDone);
  if (isMachineWorking) run(true, glass->child(kDrinkChild), &level8::machineDone);
}

Routine level8DragTool::stopItemsANi() {
  co_await seconds(1);
  level8::instance->waterSound->stop();
}

}  // namespace game
