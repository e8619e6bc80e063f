// The bakery ovens' tins and trays: a tin for each cake, with its batter, sponge and burnt top, and the six-well trays
// of cupcakes and donuts, whose wells fill one after another as the batter pours.
#pragma once

#include <optional>

#include "art/bakery.h"
#include "art/tins.h"
#include "game/levels/cake_making/oven.h"
#include "scenes/stage.h"

namespace scenes::cake_making {

// The tin a cake bakes in, with its batter, its sponge and its burnt top, all drawn round the tin's middle.
struct Tin {
  Picture tray;
  Picture batter;
  Picture baked;
  Picture burnt;
  float floor;  // the lowest point of the batter's picture, from its middle, where it starts to rise from
  float rise;   // how tall the raw batter stands, as a share of the baked cake's height, both from the tin's middle
  float pourAside = 0;  // where the batter lands, across from the tin's middle: a ring tin's is its ring, not its tube
};
inline constexpr Tin kLoafTin{
    art::bakery::tray, art::bakery::batter, art::bakery::baked, art::bakery::burnt, -0.22F, 0.4F};
inline constexpr Tin kRoundTin{
    art::tins::roundTin, art::tins::roundBatter, art::tins::roundBaked, art::tins::roundBurnt, 0.14F, 0.45F};
inline constexpr Tin kHeartTin{
    art::tins::heartTin, art::tins::heartBatter, art::tins::heartBaked, art::tins::heartBurnt, -0.44F, 0.8F};
inline constexpr Tin kRingTin{
    art::tins::ringTin, art::tins::ringBatter, art::tins::ringBaked, art::tins::ringBurnt, 0.14F, 0.43F};

// The batter rises in as it pours, over this long.
void growsIn(Obj layer, float size, float seconds, Ease ease);

// A tin's batter rises from the tin's floor up to its rim while it pours, seen only inside the tin: it grows from its
// lowest point, and what it would show outside the tin's well stays hidden.
void risesInTheTin(Obj made, Obj raw, const Tin& tin, float size);

// While it bakes, the batter rises and browns into the cake: the baked cake (the raw layer's child 0), as the oven
// fades it in, stands solid from the first, first as low as the batter and in its colour, and grows up out of the tin
// to its full height as it turns to the baked colour, so that no see-through copy of the cake is ever seen above the
// batter. The oven's fade is read from the two layers' alphas, whichever it last set.
void bakesInPlace(Obj raw, Color batter, Color baked, float rise);

// Six wells (child 1), with a paper cup in each for cupcakes, or rings of donut dough: the first well's batter (child
// 0) holds the baked and the burnt cake, and the other wells' follow it.
void wellTray(Obj made, bool cupcakes);

// While the stream pours into this six-well tray it fills the wells one after another, and runs into each in turn.
void fillsInTurn(Obj tray, bool cupcakes, Ref<ParticleSystem> stream, List<Obj> trays);

// A tray shown larger on the counter, by this much, shrinks back once the oven has taken it in.
void smallerInTheOven(Obj tray, float larger);

// The bake's progress bar fills towards a baked cake at its end, so that even empty it says what it is for; and when
// the confetti of a good bake falls, each cake that came out gives a little hop in a shower of stars, so that the
// moment before the game goes on is the cake's own finish.
// The bar's goal is the bake itself: the tray or cup it comes in, with the baked cake on it.
struct Goal {
  std::optional<Picture> under;  // the tin or cup
  Picture cake;
  Color cakeColor;
  float scale;  // on the bar's badge
  Vec2 at;      // the two pictures' pivot, from the badge's middle
};
void showsTheBake(Ref<game::OvenManager> level, const List<Obj>& trays, const Goal& goal);
// The goal's badge at the end of a bar.
Obj goalBadge(Obj bar, const Goal& goal);

}  // namespace scenes::cake_making
