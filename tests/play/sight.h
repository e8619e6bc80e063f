// What a simulated player can tell by looking at the stage. Nothing here changes the world.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/shapes.h"

namespace play {

// The part of the world that is in view.
engine::Rect stage();
// The part of it that play is seen in: the whole view, or a narrow stage between walls.
engine::Rect playArea();

// The object's first shape that is switched on, or none.
engine::Ref<engine::Shape> liveShapeOf(engine::Obj object);

// The middle of the object's shape or widget or, without either, its position.
engine::Vec2 middleOf(engine::Obj object);

// A spot on stage, as near the object's middle as may be, where a press reaches it and it reacts.
std::optional<engine::Vec2> pressPointOf(engine::Obj object);

struct Pressable {
  engine::Obj object;
  engine::Vec2 at;
};

// All of the object that takes presses: its shapes, with their grips, and its widgets.
std::optional<engine::Rect> pressAreaOf(engine::Obj object);

// Everything that has such a spot, in tree order.
std::vector<Pressable> pressables();

// The part of a tool that does its work: the first descendant with a shape that is switched on, or else the tool.
engine::Obj workingPartOf(engine::Obj tool);

// Everything in view with a shape that is switched on.
engine::List<engine::Obj> targetsInView();

// Where the hint hands point.
std::vector<engine::Vec2> fingertips();

// A number that changes whenever a progress bar moves.
float barReading();

// The numbers written on stage, such as the coin counter's, one after another.
std::string numbersInView();

// The sprites and images on stage.
engine::List<engine::Obj> picturesInView();

// Whether the object wears the picture of a button that leaves the scene or the game.
bool isWayOut(engine::Obj object);

}  // namespace play
