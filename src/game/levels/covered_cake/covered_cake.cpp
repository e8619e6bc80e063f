#include "game/levels/covered_cake/covered_cake.h"

namespace game {
namespace {

const CakeLevel::Places kPlaces{};

}  // namespace

level7::level7()
    : CakeLevel({.next = "level8", .replay = "level7"}, kPlaces, {},
                {.shelfItems = kShelfItems,
                 .batter = kBatterPlaces,
                 .batterRows = {.cheese = true, .bowlEmpties = true, .whiskClip = "granderAni7"}}) {
  batter.links.afterWater = [this] { return batter.plateCheezCome(); };
  batter.links.afterBatter = [this] { return oven.OvenCome(); };
  batter.links.replacedByMilk = [this] { return batter.plateCheez; };
  links.afterBaking = [this] { return stoveStage.stoveCome(); };
  oven.links.arrives = [this] { slide(batter.bowl, {-2.44F, -10.48F}, 0.3F); };
  links.pipedLayer = [this] { return tray->child(kTrayCoat); };
  links.spotHolder = [this] { return tray->child(kTrayCoat)->child(0); };
  links.coneAimsAt = [this] { return tray; };
  links.afterPiping = [this] { return coneDone(); };
}

constexpr float kTinGoes = 0.1F;

// The covered cake is turned out of its tin onto the stand, and grows there into the dome that is decorated.
Routine level7::coneDone() {
  co_await seconds(1.2F);
  bgDec->show();
  // The tin is gone almost at once, so that no ghost of it shows behind the stand.
  turnOut(tray, finalCake,
          {.fromScale = kTurnedOutScale, .rise = kTurnedOutRise, .place = kDecorated, .fade = kTinGoes});
  co_await seconds(0.9F);
  slide(tray, {-1.34F, -10.25F}, 0.1F);
  start(decGridCome());
}

void level7::onStart() {
  instance = this;
  CakeLevel::onStart();
}

}  // namespace game
