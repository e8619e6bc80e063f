// The meal: the decorated dish makes way for the treat, each press on the treat takes its next child away, and the
// last bite ends the level. Or the dish is several helpings, each eaten whole with one press.
#pragma once

#include <functional>

#include "game/recipe/recipe_level.h"

namespace game {

class MealStage {
 public:
  static constexpr const char* kUntagged = "Untagged";

  // Where the levels' meals differ.
  struct Rows {
    const char* treatTag = "Player";  // what a press bites
    int bites = 3;
    float biteTime = 2;
    bool announced = false;   // the treat comes with a celebration and its spoken line, and the last bite has its own
    bool copiesDish = false;  // the treat copies the dish as it comes, so the dish goes only after it
  };

  struct Links {
    // For a meal of helpings: the parts that a press eats, one to each helping.
    std::function<List<Obj>()> helpings;
  };

  // The treat is the level's own field, under the name it has there.
  MealStage(RecipeLevel& level, Obj& treat);
  MealStage(RecipeLevel& level, Obj& treat, Rows rows);
  // A meal of helpings, and no one treat.
  MealStage(RecipeLevel& level, Rows rows);
  MealStage(const MealStage&) = delete;
  MealStage& operator=(const MealStage&) = delete;

  Links links;
  // A press on the treat bites it, or on a helping's part eats the helping.
  void addRules(TouchRules& rules);

  // Filled by the scene builder.
  Obj eatText;
  Ref<AudioSource> eatingSound;
  Ref<ParticleSystem> crumbs;  // at every bite, if there are any; else a celebration after it
  int eatCount = 0;

  // The treat takes the place of the decorated dish.
  void serve(Obj dish) const;
  Routine bite();
  void touchToEatFun() { level_.start(bite()); }

  // The helpings that can be eaten are those whose part carries the treat's tag; while one goes, none can.
  void invite(const List<Obj>& parts) const;
  // The part's parent is the helping.
  Routine eatWhole(Obj part);

 private:
  void invite() const;

  RecipeLevel& level_;
  Obj* treat_ = nullptr;
  Rows rows_;
};

}  // namespace game
