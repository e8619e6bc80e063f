// Where the donuts' batter things stand: the trolley's shelves, across from its x, and off to the right, where the
// trolley's other load waits. The rules and the scene builder both read them.
#pragma once

#include "game/recipe/stages/batter.h"

namespace game::donut_batter {

inline constexpr float kTopShelf = 1.8F;
inline constexpr float kMiddleShelf = -0.2F;
inline constexpr float kBottomShelf = -2.05F;
inline constexpr float kShelfFromTrolley = 1.1F;
inline constexpr Vec3 kPowderAside{16.17F, kTopShelf};
inline constexpr Vec3 kJugAside{16.23F, kMiddleShelf};
inline constexpr Vec3 kPowder2Aside{16.14F, kBottomShelf};
inline constexpr Vec3 kMilkAside{16.13F, 1.67F};
inline constexpr Vec3 kSugarAside{16.15F, -2.16F};
inline constexpr Vec3 kEggAside{16.25F, -0.33F};
inline constexpr BatterStage::Places kPlaces{.bowl = {0.65F, -0.59F},
                                             .powder = {kShelfFromTrolley, kTopShelf},
                                             .jug = {kShelfFromTrolley, kMiddleShelf},
                                             .powder2Rest = {kShelfFromTrolley, kBottomShelf},
                                             .milk = {kShelfFromTrolley, 1.97F},
                                             .sugarRest = {kShelfFromTrolley, -1.86F},
                                             .powderLean = {-65, 0},
                                             .powder2Lean = {-65, 0},
                                             .milkLean = {-65, 0},
                                             .powder2Aside = Vec3{6.14F, kBottomShelf},
                                             .onBoard = true};

}  // namespace game::donut_batter
