// The juicer with its lidded jug: fruit, powders, water and ice go into the jug one after another, and the juicer is
// held until they are juice. This is a view of a level's own fields, made when it is needed.
#pragma once

#include "game/recipe/hold.h"
#include "game/recipe/recipe_level.h"

namespace game {

struct Juicing {
  // The jug's children.
  enum JugChild { kLid, kFruitLayer, kPowderLayer, kWaterLayer, kSugarLayer, kIceLayer, kJuiceLayer };
  static constexpr int kRockerChild = 1;  // of the juicer, which rocks while it runs
  static constexpr Vec3 kLidRest{0.964F, 1.05F};
  static constexpr float kLidOpen = -165;

  RecipeLevel& level;
  Obj juicer;
  Obj jug;
  bool& working;
  Ref<AudioSource> sound;
  Ref<ParticleSystem> particles;

  // While something is held over the jug, its lid stands open.
  void openLid(bool open) const;
  // One contact report of a pour into the jug. The one that fills the layer closes the lid, pays a coin and returns
  // true.
  bool pourIn(Obj tool, Ref<ParticleSystem> stream, Ref<AudioSource> pourSound, JugChild layer, Vec3 rest) const;

  Hold hold() const;
  // The juicer shakes on its foot, rocks and rattles the jug's lid while it is held.
  void press() const;
  // The lid is put back where it rests; the bar keeps its value.
  void release() const;
  // The juice is made: the machine stops for good, and the lid settles.
  Routine finish() const;
  // The same, and then `next`. The view is kept by the routine.
  static Routine finish(Juicing view, std::function<Routine()> next);
};

}  // namespace game
