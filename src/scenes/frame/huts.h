// The huts of the two selection screens, and how any number of them share the stage.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenes/stage.h"

namespace scenes {

// In canvas units.
inline constexpr Vec2 kHutSize{300, 335};

// Plots for `count` things of that size, in as many rows as keep them largest: empty objects, placed and scaled. They
// leave the top row of buttons, the sides and the bottom edge free.
List<Obj> plots(Obj parent, int count, Vec2 size);

// The hub's huts are all of one size, large enough for a small finger, in two rows of up to six on a page.
inline constexpr float kHubHutScale = 0.5F;
inline constexpr int kHubRowLength = 6;
inline constexpr int kHubRows = 2;
// Huts stand within this, in a page's canvas units, clear of the page arrows at the sides and of the buttons above.
inline constexpr Rect kHubGround{{-492, -272}, {492, 236}};

// One page of huts: for each place, the family whose hut stands there, in the order in which the families' huts come.
struct HutPage {
  std::vector<int> families;
  std::vector<Vec2> places;  // the middle of each hut
};

// Lays out families of huts (a dish and its variants, by their sizes) over as few pages as keep them in order and
// together: a family stands side by side on one page, a little apart from the next, and one longer than a row fills
// whole rows and shares only its last. Only a family larger than a page goes on over the next one.
std::vector<HutPage> hutPages(const std::vector<int>& familySizes);

// A hut that shows a dish in its window, and is a button. Neighbouring designs differ in shape and colour. Its dish
// hops in the turn that `place` gives it, by default the design's.
Ref<Button> hut(Obj parent, int design, const Picture& dish, std::string name, int place = -1);

// The design of the hut that a scene, by id or name, has on the hub: its family's, so that a dish has the same roof
// wherever its hut stands. 0 for a scene without a hut.
int hutDesign(std::string_view scene);

}  // namespace scenes
