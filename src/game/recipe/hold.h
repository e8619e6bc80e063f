// A machine that works while its button is held, and fills the level's bar frame by frame. This is a view of a level's
// own fields, made when it is needed.
#pragma once

#include "game/recipe/recipe_level.h"

namespace game {

struct Hold {
  static constexpr float kDoneAbove = 0.97F;

  RecipeLevel& level;
  bool& working;
  Obj button;
  Ref<AudioSource> sound;
  Ref<ParticleSystem> particles;
  List<Obj> shaken;  // what the level shakes while the machine works

  void press() const;
  // The bar keeps its value, so the next hold goes on from there.
  void release() const;
  bool isFull() const { return level.statusSlider->value() > kDoneAbove; }
  // Stops the machine for good, and clears the bar.
  void end() const;
};

}  // namespace game
