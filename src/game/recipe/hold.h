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
  List<Obj> shaken;              // what the level shakes while the machine works
  bool particlesLinger = false;  // they go on after a release, until the end

  void press() const;
  // The bar keeps its value, so the next hold goes on from there.
  void release() const;
  bool isFull() const { return level.statusSlider->value() > kDoneAbove; }
  // Stops the machine for good, and clears the bar.
  void end() const;

  // A machine that stands on the counter shakes a little on its feet while it is held.
  void pressShaking(Obj machine) const;
  // The machine is done: it stops for good, the step is celebrated, and a moment later `next` starts. The view is
  // kept by the routine.
  static Routine finish(Hold hold, std::function<Routine()> next);
};

// The rows of a button that works while held: it stays where it is, and the pointing hand hides while it is held.
void holdRows(RecipeLevel& level, TouchRules& rules, Match button, std::function<void()> press,
              std::function<void()> release);

// One frame of a held machine: while it works, the layers follow the bar as it was, and the bar grows by `rate`. Once
// the bar is full the layers are finished and it returns true, for the machine's own ending to run. The bar is shared,
// so two machines held together fill it together.
bool heldTick(RecipeLevel& level, bool working, float rate, const List<Obj>& fadesIn, const List<Obj>& fadesOut = {});

}  // namespace game
