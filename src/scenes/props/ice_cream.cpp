/*
 * Builds the machine shelf by shelf and hands back its parts for a level to animate. Each pass of
 * the inner loop adds one cup and its sprinkles, so `cups[i]` and `toppings[i]` belong together.
 * Cups 0 to 3 stand on the upper shelf from left to right, and 4 to 7 on the lower: cup 5 is at x
 * -0.58, y -1.08.
 */
#include "scenes/props/ice_cream.h"

#include "art/effects.h"
#include "art/ice.h"
#include "game/frame/heart_beat.h"
#include "scenes/props/counter.h"

namespace scenes::props {
namespace {

constexpr std::array<float, 4> kColumns{-1.74F, -0.58F, 0.58F, 1.74F};
constexpr std::array<float, 2> kShelves{0.22F, -1.08F};

}  // namespace

IceCreamMachine iceCreamMachine(Obj parent, const Pose& pose) {
  IceCreamMachine made;
  made.machine = sprite(parent, art::ice::machine, ordered(pose, kApplianceOrder));
  made.machine->add<HeartBeatAnimationEffect>()->setEnabled(false);
  for (const float shelf : kShelves) {
    for (const float column : kColumns) {
      const Obj cup = group(made.machine, {.name = "machineCollider", .at = {column, shelf}, .lift = 2});
      // The scoop is made first because the filling must be child 0 of its cup; its lift still
      // puts it between the cup's back and front.
      const Obj scoop = sprite(cup, art::ice::cupScoop,
                               {.name = "scoop", .at = {0, 0.14F}, .scale = IceCreamMachine::kEmptyScoop, .lift = 1});
      sprite(scoop, art::ice::cupTint[0], {.name = "tint", .alpha = 0, .lift = 1});
      sprite(cup, art::ice::cupBack, {.name = "back"});
      sprite(cup, art::ice::cupFront, {.name = "front", .lift = 3});
      // The sprinkles lie on the scoop's dome rather than over it, so that those of the lower shelf are seen on
      // their own scoops and not on the waffles of the cones above them.
      made.toppings.push_back(
          sprite(cup, art::ice::sprinkles,
                 {.name = "sprinkles", .at = {0, 0.25F}, .scale = IceCreamMachine::kToppingStart, .lift = 4}));
      // Columns are 1.16 apart and shelves 1.3, so boxes of 1 by 1.1 leave gaps of 0.16 and 0.2,
      // and neighbouring cups do not overlap.
      box(cup, {1, 1.1F}, {0, 0.2F}, Starts::off);
      made.cups.push_back(cup);
    }
  }
  made.button = sprite(made.machine, art::ice::colourButton, {.name = "btnMachine5", .at = {2.3F, 1.55F}, .lift = 3});
  box(made.button, {1.5F, 1.5F}, {}, Starts::off);
  // The area is centred at y -0.4 and reaches from -1.7 to 0.9, which takes in both shelves.
  made.sparkles = particles(made.machine,
                            {.sprites = {art::effects::sparkle, art::effects::star, art::effects::heart},
                             .colors = {rgb(0xff5f7e), rgb(0xffd23c), rgb(0x55bdff), rgb(0x74d957)},
                             .rate = 24,
                             .loop = true,
                             .area = {4.4F, 2.6F},
                             .life = {0.6F, 1},
                             .speed = {0.5F, 1.4F},
                             .size = {0.35F, 0.7F},
                             .spin = {-120, 120},
                             .fade = 0.4F},
                            {.name = "colourSparkles", .at = {0, -0.4F}, .lift = 6});
  shadow(made.machine, -2.15F, 5.6F);
  return made;
}

}  // namespace scenes::props
