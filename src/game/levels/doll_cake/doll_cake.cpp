#include "game/levels/doll_cake/doll_cake.h"

namespace game {
namespace {

const CakeLevel::Places kPlaces{.shelfItems = level6::kShelfItems,
                                .showsMixingTable = true,
                                .powder = {4, -1},
                                .powderAway = {3.72F, -11.42F},
                                .jug = {4, -1},
                                .jugAway = {4, -11},
                                .powder2 = {4, -1},
                                .powder2Rest = {4, -1},
                                .beforeMilkAway = {4, -11.37F},
                                .milk = {4, -0.54F},
                                .milkAway = {3.07F, -11.37F},
                                .egg = {3.07F, -1.2F},
                                .sugar = {4.1F, -0.54F},
                                .sugarRest = {4.1F, -0.54F},
                                .sugarAway = {3.07F, -10.54F},
                                .whisk = {5.07F, -0.8F},
                                .whiskAway = {3.07F, -10.54F},
                                .whiskInHand = 0,
                                .whiskAtRest = -51,
                                .whiskClip = "granderAni",
                                .bowlScale = 0.6F,
                                .bowlAtRest = 19};

}  // namespace

level6::level6() : CakeLevel({.next = "level7", .replay = "level6"}, kPlaces) {
  links.afterWater = [this] { return powderCome2(); };
  links.afterBatter = [this] { return creamGridCome(); };
  links.afterBaking = [this] { return coneCome(); };
  links.afterPiping = [this] { return coneDone(); };
  links.pipedLayer = [this] { return doll->child(kDress); };
  links.spotHolder = [this] { return doll->child(kSpots); };
  links.coneAimsAt = [this] { return doll; };
  links.coneExit = {-3.59F, -10.41F};
}

void level6::onStart() {
  instance = this;
  CakeLevel::onStart();
}

Routine level6::coneCome() {
  slide(zoomInDoll, {2.55F, 0.02F}, 0.7F);
  slide(Cone, {-3.59F, -0.41F}, 0.7F);
  co_await seconds(0.9F);
  offerCone();
}

Routine level6::coneDone() {
  co_await seconds(0.8F);
  slide(zoomInDoll, {2.55F, -10.02F}, 0.7F);
  co_await seconds(0.4F);
  bgDec->show();
  slide(finalCake, {0.07F, -1.55F}, 0.7F);
  co_await seconds(0.4F);
  start(decGridCome());
}

}  // namespace game
