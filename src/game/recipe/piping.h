// Repeat until the tick: a rack of tools, any of which puts its cream on any target, as often as the child likes. This
// is a view of a level's own fields, made when it is needed.
#pragma once

#include <string_view>

#include "game/recipe/recipe_level.h"

namespace game {

struct Piping {
  RecipeLevel& level;
  Obj rack;
  const List<Obj>& tools;      // named by index; child 0 is the stream
  const List<Sprite>& creams;  // by tool
  const List<Vec3>& rests;     // by tool
  const List<Obj>& targets;
  Obj tick;
  int nozzleChild;  // of a tool: the shape that touches the targets
  int layerChild;   // of a target: the picture that the cream fills
  float tilt;       // of a tool in the hand
  // The orders of a tool on the rack, in the hand, after it is put down and once the rack is done with. One put down
  // glides home over the tools that stayed, not behind them.
  struct Orders {
    int offered = 41;
    int held = 62;
    int putDown = 42;
    int finished = 41;
  };
  Orders orders{};

  void offerAll() const;
  void pickUp(Obj tool, std::string_view handClip) const;
  void putDown(Obj tool) const;
  // One contact report. The one that finishes a target earns a coin, shows the tick and returns true.
  bool pipe(int tool, Obj target) const { return pipe(tool, target, creams[tool]); }
  // The same, with a look of the level's choosing; without one the layer keeps the look it has.
  bool pipe(int tool, Obj target, Sprite look) const;
  // The tick: sends the rack to `away`. False if the tick was not on offer. The caller stops its pending re-offer.
  bool finish(Vec3 away) const;
};

}  // namespace game
