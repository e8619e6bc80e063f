// Plates of fruit juiced one after another: each plate's fruit is tipped into the jug, the juicer is held until it is
// juice, and the jug pours it into a bowl of its own. The level keeps the fields; this names them once, and is made
// with the level.
#pragma once

#include <functional>

#include "game/recipe/hold.h"
#include "game/recipe/recipe_level.h"

namespace game {

struct FruitJuicer {
  static constexpr int kPlates = 4;
  static constexpr Vec3 kJuicerPlace{4.59F, -0.43F};
  static constexpr Vec3 kJugLidRest{-0.18F, 2.48F};  // child 0 of the jug, which bobs while the juicer runs

  // The level's own operations that the rows lead to.
  struct Steps {
    std::function<void()> fruitIntoJug;
    std::function<void()> press;
    std::function<void()> release;
    std::function<void()> pour;
  };

  RecipeLevel& level;
  Obj& juicer;
  Obj& jug;
  Obj& plate;
  List<Obj>& onPlate;  // a plate's fruit, whose children are its pieces
  List<Obj>& inJug;    // the same fruit in the jug
  Obj& juice;
  List<Sprite>& juiceSprites;
  List<Ref<ParticleSystem>>& juiceFall;
  List<Obj>& bowls;  // where each juice is poured
  Obj& batterBowl;   // the jug let go disarms it too
  int& fruit;        // the plate under way
  bool& working;
  Ref<AudioSource>& sound;
  Ref<ParticleSystem>& particles;

  // For a level that keeps these fields under the names its juicer has always had.
  template <class Level>
  static FruitJuicer of(Level& level) {
    return {level,           level.juicer,       level.jugJuicer,       level.plate2,      level.fruitsPlate,
            level.fruitsJug, level.juice,        level.juiceSprites,    level.juiceFall,   level.creamBowl,
            level.bowl,      level.fruitCounter, level.isJuicerWorking, level.juicerSound, level.juicerParticle};
  }

  // `bowl` matches the bowls the jug pours into.
  void addRows(TouchRules& rules, Match bowl, Steps steps) const;

  Hold hold() const;
  Routine come() const;
  // The next plate comes, with only its own fruit to see.
  Routine plateComes() const;
  Routine fruitIntoJug() const;
  Routine offerButton() const;
  void press() const;
  void release() const;
  // The fruit is juice. The bar is the level's to clear.
  Routine finish() const;
  // A bowl, or a jar, comes empty for the jug. `layer` is its child that the juice fills.
  Routine vesselComes(Obj vessel, int layer, Vec3 place) const;
  // After the pour, `fruit` is the next plate; the bowl has gone.
  Routine pour() const;

 private:
  void showPieces(int of, bool shown) const;
  List<Obj> fruitInJug() const;
  void settle() const;
};

}  // namespace game
