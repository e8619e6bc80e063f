/*
 * Configures the general CakeLevel for this cake and adds few steps of its own. kPlaces is handed
 * to the base constructor and says where the tools go, while the links tell the base which routine
 * follows the water, the batter and the baking, and which objects take part. The running level is
 * also published through instance, which the level's drag tool and collider dereference.
 */
#include "game/levels/level7/level7.h"

namespace game {
namespace {

constexpr Vec3 kUsed{4.41F, 0.32F};
// The same x as kUsed and 10.64 lower, so a tool moved from one to the other drops straight down.
constexpr Vec3 kGone{4.41F, -10.32F};

const CakeLevel::Places kPlaces{.shelfItems = level7::kShelfItems,
                                .showsMixingTable = false,
                                .powder = kUsed,
                                .powderAway = kGone,
                                .jug = kUsed,
                                .jugAway = kGone,
                                .powder2 = kUsed,
                                .powder2Rest = kGone,
                                .beforeMilkAway = kGone,
                                .milk = kUsed,
                                .milkAway = kGone,
                                .egg = kUsed,
                                .sugar = kUsed,
                                .sugarRest = kGone,
                                .sugarAway = kGone,
                                .whisk = kUsed,
                                .whiskAway = kGone,
                                .whiskInHand = 37,
                                .whiskAtRest = 0,
                                .whiskClip = "granderAni7",
                                .bowlScale = 0.7F,
                                .bowlAtRest = 0};

}  // namespace

level7::level7() : CakeLevel({.next = "level8", .replay = "level7"}, kPlaces, {.cheese = true}) {
  // The links capture this and read members such as tray and plateCheez when they are called, not
  // while the level is being constructed.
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
  // Set before the base starts, so that whatever the start-up reaches through instance finds this
  // level.
  instance = this;
  CakeLevel::onStart();
}

}  // namespace game
