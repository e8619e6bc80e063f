// The sink: five plates come one after another; each is scrubbed with the sponge until its dirt is foam, and rinsed
// under the tap, held until the foam is gone. The fifth plate leads to the decoration.
#pragma once

#include "game/recipe/recipe_level.h"

namespace game {

class level2k;

class DishWashing {
 public:
  static constexpr int kPlates = 5;
  static constexpr float kRate = 0.03F;
  static constexpr float kRinseRate = 0.0025F;  // of the bar, a frame
  static constexpr float kTapHandAngle = 131;

  // In the parent's space.
  struct Places {
    Vec3 plate, plateGone, sponge;
  };
  static constexpr Places kPlaces{.plate = {6.37F, -0.58F}, .plateGone = {6.37F, -10.58F}, .sponge = {0.73F, -0.51F}};

  explicit DishWashing(level2k& level) : level_(level) {}
  DishWashing(const DishWashing&) = delete;
  DishWashing& operator=(const DishWashing&) = delete;

  void addRules(TouchRules& rules);

  // Filled by the scene builder.
  Obj sinkBg;
  Obj sponge3;
  List<Obj> platesW;  // each named "plateW"
  List<Obj> dustPlate;
  List<Obj> foamPlate;
  Obj tab;  // the tap, named "tap"
  Ref<ParticleSystem> waterFall;
  Ref<ParticleSystem> washBubbles;
  Ref<AudioSource> waterSound;
  bool isNullWorking = false;

  Routine sinkCome();
  Routine plateCome();
  void plateRub();
  Routine tabIndi();
  void nullWorking();
  void nullWorkingStop();
  // The level's frame: the rinse goes on while the tap is held.
  void tapTick();
  Routine nullDone();

 private:
  level2k& level_;
};

}  // namespace game
