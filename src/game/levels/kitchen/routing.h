// The kitchen's routing: what a press, a release or a contact of which item does. It is the level's TouchRules, and
// each family of steps adds its own rows in its constructor, in its own file:
//
//   kitchen.rules().onPress(named("oil"), [&kitchen](Obj oil) {
//     kitchen.hintAt(kitchen.stove, {0, 1.7F});
//     arm(kitchen.stove);
//     pulse(oil, false);
//     tilt(oil, 85);
//   });
//   kitchen.rules().onStay(named("oil"), named("stove"), [this] { oilPourFun(); });
//
// Names and tags are compared exactly: " breadOil" begins with a space. A contact row hides the pointing hand unless it
// says `TouchRules::Hand::kept`. These are the words the rows share.
#pragma once

#include "game/prelude.h"

namespace game {

class levelFries;

namespace kitchen {

// The item turned upright and then by so many degrees, as a bottle is tipped to pour.
void tilt(Obj item, float degrees);
// The lid of the juicer's jug, opened for what is carried to it and shut again.
void turnLid(const levelFries& kitchen, Vec3 degrees);
// The stream of the item's child of that index, stopped.
void stopStream(Obj item, int child = 0);
void setOrder(Obj item, int order);

}  // namespace kitchen
}  // namespace game
