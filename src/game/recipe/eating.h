// Eating the dish: each press on the treat takes its next child away, and the last bite ends the level. Or the dish is
// several helpings, each eaten whole with one press.
#pragma once

#include <string>

#include "game/recipe/recipe_level.h"

namespace game {

class Eating {
 public:
  explicit Eating(RecipeLevel& level, int bites = 3) : level_(level), bites_(bites) {}

  Obj eatText;
  Ref<AudioSource> eatingSound;
  int eatCount = 0;
  float biteTime = 2;
  Ref<ParticleSystem> crumbs;       // at every bite, if there are any; else a celebration after it
  Ref<AudioSource> lastBiteSpeech;  // said once it is all gone, if there is one

  // The treat takes the place of the decorated dish.
  void serve(Obj dish, Obj treat) const;
  Routine bite(Obj treat);

  // The helpings that can be eaten are those whose part carries the tag; while one goes, none can.
  static constexpr const char* kUntagged = "Untagged";
  void invite(const List<Obj>& parts, const std::string& tag) const;
  // The part's parent is the helping.
  Routine eatWhole(Obj part, const List<Obj>& parts, std::string tag);

 private:
  void invite(Obj treat) const;

  RecipeLevel& level_;
  int bites_;
};

}  // namespace game
