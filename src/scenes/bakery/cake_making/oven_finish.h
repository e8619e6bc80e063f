// How the bake's two bars end when the cake is done: the progress bar fills to its goal, which hops and is ticked, and
// both bars stay until the cake is out, so that the moment reads as the bake completed and not as progress lost.
#pragma once

#include <optional>

#include "game/levels/cake_making/oven.h"
#include "scenes/bakery/cake_making/oven_trays.h"
#include "scenes/stage.h"

namespace scenes::cake_making {

// Over the level's progress bar and heat gauge, on their canvas: a full bar with its goal ticked, and the gauge as it
// last stood, shown once the cake is done and kept until the first tray has come out of the oven, then faded out.
// Where several cakes come out onto the counter's front, the bars go as soon as the first sets off.
void barsFadeOnceBaked(Ref<game::OvenManager> level, Obj firstTray, const Goal& goal, float gaugeLook,
                       bool goesAsTheyComeOut);

// A spoiled cake's panel, which shows the picture `shown`, shows in its place the tin or cup the cake was baked in,
// with what became of the cake in it, `look` times as large: so that the child sees their own ring, heart, cupcake or
// donut, burnt or still raw, and not a loaf.
void panelShowsTheTin(Obj panel, Picture shown, std::optional<Picture> tin, Picture top, Color topColor,
                      float look = 1);

// Each time it is shown, the bar or gauge fades in, its fill and needle with it, rather than standing there at once.
void fadesInWhenShown(Obj bar);

}  // namespace scenes::cake_making
