// The hand that shows a child what to touch next. It taps gently wherever it is put, and its clips tour several places.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/recipe/recipe_level.h"
#include "scenes/stage.h"

namespace scenes::props {

// Hidden, and in front of everything on the counter. It is a hint, which keeps the idle hand away while it shows. Its
// fingertip is 0.9 below the object, so a hand put one unit over a thing points at that thing's middle.
Obj pointingHand(Obj parent = kStage, std::string name = "hand");

// Gives the hand a looping clip in which its fingertip visits these places of its parent in turn, or stays on the one.
void handClip(Obj hand, std::string clip, const std::vector<Vec2>& places);

// Whenever `place` names one, the fingertip is there, whichever clip is playing. For a clip that serves several steps.
void overruleClip(Obj hand, std::function<std::optional<Vec2>()> place);

// A hand that stands by itself with its fingertip on a place: shown, unless its parent is hidden.
Obj handAt(Obj parent, Vec2 place);

// A hidden hand that, while it is shown, strokes from one place to the other again and again.
Obj strokingHand(Obj parent, std::string name, Vec2 from, Vec2 to);

// The hand that, after a while without a touch, shows what to do with whatever the steps have offered, with a soft
// sound. The level's rules tell it the gesture; without a level it only presses.
Obj idleHand(Obj sounds, Ref<RecipeLevel> level = {});

}  // namespace scenes::props
