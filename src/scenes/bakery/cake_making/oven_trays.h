// The bakery ovens' tins and trays: a tin for each cake, with its batter, sponge and burnt top, and the six-well trays
// of cupcakes and donuts, whose wells fill one after another as the batter pours.
#pragma once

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
};
inline constexpr Tin kLoafTin{art::bakery::tray, art::bakery::batter, art::bakery::baked, art::bakery::burnt};
inline constexpr Tin kRoundTin{art::tins::roundTin, art::tins::roundBatter, art::tins::roundBaked,
                               art::tins::roundBurnt};
inline constexpr Tin kHeartTin{art::tins::heartTin, art::tins::heartBatter, art::tins::heartBaked,
                               art::tins::heartBurnt};
inline constexpr Tin kRingTin{art::tins::ringTin, art::tins::ringBatter, art::tins::ringBaked, art::tins::ringBurnt};

// The batter rises in as it pours.
void growsIn(Obj layer, float size);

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
void showsTheBake(Ref<game::OvenManager> level, const List<Obj>& trays);

}  // namespace scenes::cake_making
