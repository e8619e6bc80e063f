// The cream shows what is done to it: in the pan it bubbles, thickens and deepens in colour while the stove burns, and
// the spoon leaves a swirl that follows it round the pan as it stirs the cream smooth and glossy; in the fridge the
// filled mould is seen through the door's window, frosting over as it chills.
#pragma once

#include <initializer_list>
#include <utility>

#include "game/levels/cake_making/cake_making.h"

namespace scenes::cake_making {

// `cream` is the pan's cream, which is poured out later; what it shows rides on it. `stirred` holds the stirring.
void cooksAndStirs(game::Obj cream, game::Obj stirred, const game::CreamChain& chain,
                   const game::CakeMakingManager& level);

// `window` is where the door's window is, in the fridge's space.
void seenChilling(game::Obj fridge, game::Vec2 window, const game::CreamChain& chain,
                  const game::CakeMakingManager& level);

// Every hit of the hammer knocks one more crack into the block, until the last hit breaks it up.
void cracksIn(game::Obj block, const game::CreamChain& cream);

// Brought back for the pan, the spoon lies on the counter in front of the stove until it is picked up to stir.
void liesByTheStove(game::Obj spoon, game::Obj pan, game::Obj stove);

// The hint over the dough bowl, while the pan waits to be stirred, shows the spoon carried into the pan instead.
void showsTheSpoonToThePan(game::Obj hand, game::Obj spoon, game::Obj pan, game::Obj stove);

// On the full dough's counter: the machine's lid, its button and the plate of the cut fruit, and the knife lying down.
void setsOutTheFruitCounter(game::FruitJuicer& f);

// Set down at `rest`, the tool (or only its picture, its child 0, where the tool swings as it works) turns by `lying`
// degrees to lie on the counter, over a shadow `shadeLength` long at `shadeAt` in the world from its place.
void liesFlatAtRest(game::Obj tool, game::Vec3 rest, float lying, game::Vec2 shadeAt, float shadeLength,
                    bool turnsItsPicture = false);

// A short fall of confetti over the back wall, played once the cream is crushed.
game::Ref<game::ParticleSystem> cheerOverTheWall();

// The hold button of a machine that moves to where it works shows once the machine is there.
void waitsForItsMachine(game::Obj button, game::Obj machine, game::Vec3 place);

// Poured into the blender's jug, the sugar lies as a white heap on the fruit at `at`, in the jug's space.
void sugarShowsIn(game::Obj jug, game::Obj sugar, game::Vec2 at, float scale, int lift);

// The one milk bottle pours into the dough, the blender and the cream: each time it comes back it is full again.
void comesBackFull(game::Obj bottle);

// The milk's cap comes off as the bottle pours and lies on the counter beside the nearest of `beside`, at its offset in
// the world from that vessel's place; it goes back on once the bottle stands again.
void capSetDownToPour(game::Obj bottle, std::initializer_list<std::pair<game::Obj, game::Vec2>> beside);

// The blender, back at `back` for the pour, has its lid lifted off to `aside` of it and laid on the counter at `rests`;
// the lid goes after it when it leaves.
void lidOffToPour(game::Obj machine, game::Vec3 back, game::Vec2 aside, game::Vec2 rests);

// Held over the block, the mallet is drawn with its head down on the block's flat top.
void strikesTheTop(game::Obj mallet, game::Obj block);

// The chilled mould is carried out of the fridge, over the bowl and down to the counter in a pair of oven mitts.
void mittsCarryTheMould(const game::CreamChain& chain);

}  // namespace scenes::cake_making
