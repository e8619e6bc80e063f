// A crushing machine worked by holding it: its handle turns through a clip of the counter, and what it crushes streams
// out while it is held. This is a view of a level's own fields, made when it is needed.
#pragma once

#include <string_view>

#include "game/recipe/hold.h"
#include "game/recipe/recipe_level.h"

namespace game {

struct Crank {
  RecipeLevel& level;
  bool& working;
  Obj machine;
  Obj handle;
  Ref<AudioSource> sound;
  Ref<ParticleSystem> stream;
  std::string_view clip;  // the handle turning

  // Held, it works as any held machine does, and shakes.
  Hold hold() const { return {level, working, machine, sound, stream, {machine}}; }
  void work() const;
  // The machine keeps what it has crushed, so the next hold goes on from there.
  void stop() const;
  // The crushing is done: the machine stops for good, and the step is celebrated. The bar is the level's to clear.
  void finish() const;
};

}  // namespace game
