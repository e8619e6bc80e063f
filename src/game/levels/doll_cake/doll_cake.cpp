#include "game/levels/doll_cake/doll_cake.h"

namespace game {
namespace {

// After the cones the doll comes to where she stands after the piping, on the counter. Beside the racks, the tin waits
// in the middle of the free counter, clear of the racks, with room round it for the tools and the tick.
constexpr SyringeStage::Places kRacks = [] {
  SyringeStage::Places racks = SyringeStage::kCupcakeRacks;
  racks.tray = {4.5F, -1.17F};
  return racks;
}();
// Out of the oven the tin comes back to the middle of the mat, where the sponge is turned out.
const CakeLevel::Places kPlaces{
    .showsMixingTable = true, .cupCake = {0.07F, -1.55F}, .oven = {.beside = {-0.45F, -0.71F}}, .racks = kRacks};

constexpr float kTinGoes = 0.1F;  // how fast the tin fades once the sponge is out of it

}  // namespace

level6::level6()
    : CakeLevel({.next = "level7", .replay = "level6"}, kPlaces, {},
                {.shelfItems = kShelfItems, .batter = kBatterPlaces, .batterRows = {.bowlEmpties = true}}) {
  batter.links.afterBatter = [this] { return cream.creamGridCome(); };
  links.afterBaking = [this] { return coneCome(); };
  links.afterPiping = [this] { return coneDone(); };
  links.pipedLayer = [this] { return doll->child(kDress); };
  links.spotHolder = [this] { return doll->child(kSpots); };
  links.coneAimsAt = [this] { return doll; };
  links.coneExit = {-3.59F, -10.41F};
  syringes.links.afterCones = [this] { return dressedDollComes(); };
}

void level6::onStart() {
  instance = this;
  CakeLevel::onStart();
}

// The baked sponge is turned out of its tin onto the board, and grows there into the dome of her skirt, with the doll
// in it; then the cone comes to pipe her dress.
Routine level6::coneCome() {
  // The tin is gone almost at once, so that no ghost of it shows through the glow behind her skirt.
  turnOut(tray, zoomInDoll,
          {.fromScale = kTurnedOutScale, .rise = kTurnedOutRise, .place = kCloseUp, .fade = kTinGoes});
  co_await seconds(0.5F);
  slide(Cone, kConeWaits, 0.7F);
  co_await seconds(0.9F);
  offerCone();
}

// After the cones, the baked cake is turned out of its tin as her skirt, with the creams of the bowls piped round it.
Routine level6::dressedDollComes() {
  co_await seconds(1);
  turnOut(tray, finalCake, {.fromScale = kDressedFromScale, .rise = kDressedRise, .place = places().cupCake});
  co_await seconds(0.9F);
  start(decGridCome());
}

Routine level6::coneDone() {
  co_await seconds(0.8F);
  slide(zoomInDoll, kCloseUpGone, 0.7F);
  co_await seconds(0.4F);
  bgDec->show();
  slide(finalCake, {0.07F, -1.55F}, 0.7F);
  co_await seconds(0.4F);
  start(decGridCome());
}

}  // namespace game
