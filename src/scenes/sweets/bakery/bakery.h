// What the bakery's scene files share.
#pragma once

#include <cstdint>
#include <vector>

#include "game/levels/bakery/bakery.h"
#include "scenes/props/kitchen.h"
#include "scenes/sweets/batter_stage.h"
#include "scenes/sweets/cake_steps/cake_steps.h"

namespace scenes::bakery {

inline const cake::Kit kKit = cake::kitFor<level9DragTool, level9Collider>();

// The bakery's kitchen, with what every dish of it shares: the batter, and for a cake the tray, the stove, the cone,
// the cake on its board, its decoration and the oven (bakery.cpp).
enum class Dish : std::uint8_t { cake, pizza, batter };

struct Made {
  Ref<level9> level;
  props::Kitchen kitchen;
};

// The size of a tray cake's tin once it is out of the oven, on the mat, where the cake lifted out of it keeps the size
// it had in it.
inline constexpr float kTinOutOfTheOven = 1.2F;

// Where a sticker may be pressed on a tray cake, in the cake's space: only where the whole of it lies on the cake,
// which is all a sticker shows over, so that none is cut by the cake's back edge, its ends or its foot. The top and the
// front meet in the drips of the glaze. The cake's outline runs along its foot at -0.6, its ends at 2.2 either side,
// the front's top edge at 0.58 and the back of its top at 1.16, cut in at its corners as the top is seen from above.
inline constexpr float kStickerHalf = 0.38F * 1.2F + 0.02F;  // half a sticker's width on the cake, and a hair more
inline constexpr float kStickersReachAlong = 2.2F - kStickerHalf;
inline const std::vector<Vec2> kStickersOnTheTop{{-kStickersReachAlong, -0.05F}, {kStickersReachAlong, -0.05F},
                                                 {kStickersReachAlong, 0.48F},   {1.6F, 1.16F - kStickerHalf},
                                                 {-1.6F, 1.16F - kStickerHalf},  {-kStickersReachAlong, 0.48F}};
inline const std::vector<Vec2> kStickersOnTheFront{{-kStickersReachAlong, -0.6F + kStickerHalf},
                                                   {kStickersReachAlong, -0.6F + kStickerHalf},
                                                   {kStickersReachAlong, 0.15F},
                                                   {-kStickersReachAlong, 0.15F}};

// What the decoration's tick does: end the level, or lay the table for the cake to be eaten.
enum class Tick : std::uint8_t { ends, eats };

// The diner's dishes are made in the diner's kitchen, under its awning and menu, like its other dishes.
enum class Room : std::uint8_t { bakery, diner };

Made buildBakery(Dish dish, Tick tick = Tick::ends, Room room = Room::bakery);

// The places on the cake's sponge, in order, for what a scene makes before it; the juices are four.
enum SpongeChild : std::uint8_t { kFilling, kRosettes, kFruit, kJuices };

// The pizza (pizza.cpp): the dough bowl, the dough tipped out of it and the rolling pin; three vegetables that come to
// the board one by one, each with the arrow it is cut along; and the plate with the raw pizza, the baked one, its
// slices and the crusher that the cheese is grated on.
void layOutDough(level9& level, const props::Kitchen& kitchen);
void layOutCutting(level9& level, const props::Kitchen& kitchen);
void layOutPlate(level9& level, const props::Kitchen& kitchen);

// The stove (stove.cpp): its pan, the grater standing with its foot in the pan, and the bar of chocolate.
void layOutStove(level9& level, const props::Kitchen& kitchen);

// The diner's batters (diner_batters.cpp): the berry batter that goes on to the rainbow slush, and the cocoa batter of
// the chocolate cake, whose sponge is this colour.
inline constexpr Color kCocoaSponge = rgb(0xc48a62);
// Baked, the cocoa sponge is as dark as the batter looked in its bowl: a chocolate brown, not a pale caramel.
inline constexpr Color kCocoaBaked = rgb(0x9e6244);
batter_stage::Look berryBatter();
batter_stage::Look pizzaDough();
batter_stage::Look cocoaBatter();
// The milk bottle is tipped neck down over the bowl while it pours.
void milkTipsToPour(BatterStage& batter);
// The cocoa heaps up in the bowl in its own brown, as it pours from its bag.
void cocoaHeapsBrown(BatterStage& batter);

// A photo of the cake to make (photo.cpp), in a frame, with the camera that takes it.
void layOutPhoto(level9& level, const props::Kitchen& kitchen);

// The bites over the cake and all that is put on it (bites.cpp), eaten from the top down; returns the last of them.
// Those of a cake eaten from its end come first in its right-hand column, and so on leftwards.
Obj layOutBites(level9& level, bool fromTheEnd = false);

// The children who come to eat the decorated tray cake, its bites and the hand that points at the next one
// (bakery.cpp), for a kitchen built for a dish that is eaten.
void serveToTheChildren(level9& level, const props::Kitchen& kitchen);
// The column of kinds of decoration stands out of the cook's corner, between her and the mat, so that she stays to
// watch the cake decorated.
void columnBesideTheCook(level9& level);

}  // namespace scenes::bakery
