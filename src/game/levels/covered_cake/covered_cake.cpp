#include "game/levels/covered_cake/covered_cake.h"

namespace game {
namespace {

const CakeLevel::Places kPlaces = CakeSteps::besideTheBowl(level7::kShelfItems, 37);

}  // namespace

level7::level7() : CakeLevel({.next = "level8", .replay = "level7"}, kPlaces, {.cheese = true}) {
  links.afterWater = [this] { return plateCheezCome(); };
  links.afterBatter = [this] { return OvenCome(); };
  links.afterBaking = [this] { return stoveCome(); };
  links.ovenArrives = [this] { slide(bowl, {-2.44F, -10.48F}, 0.3F); };
  links.replacedByMilk = [this] { return plateCheez; };
  links.pipedLayer = [this] { return tray->child(kTrayCoat); };
  links.spotHolder = [this] { return tray->child(kTrayCoat)->child(0); };
  links.coneAimsAt = [this] { return tray; };
}

void level7::onStart() {
  instance = this;
  CakeLevel::onStart();
}

}  // namespace game
