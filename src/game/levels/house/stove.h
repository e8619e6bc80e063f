// Two stages that a scene starts and that lead back onto the road: the stove wiped clean with two sponges, one spot
// each, before the mat is sprayed; and a grid of mats, one of which the child lays on the table before clearing it.
#pragma once

#include <array>

#include "game/recipe/recipe_level.h"

namespace game {

class level2k;

class StoveCleaning {
 public:
  static constexpr float kRate = 0.01F;
  static constexpr int kSpongeOrder = 80;
  static constexpr Vec3 kView{0.13F, -0.77F};  // in the world
  // In the sponges' parent's space.
  static constexpr Vec3 kSpongeRest{-0.12F, -1.74F};
  static constexpr Vec3 kSpongeGone{-0.12F, -11.74F};

  explicit StoveCleaning(level2k& level) : level_(level) {}
  StoveCleaning(const StoveCleaning&) = delete;
  StoveCleaning& operator=(const StoveCleaning&) = delete;

  void addRules(TouchRules& rules);

  // Filled by the scene builder.
  Obj zoomInStove;  // its animation's first clip plays once the stove is clean
  Obj stoveBack;    // the stove as the room shows it; its first child is the dirt
  Obj stoveCollider;
  Obj dustStove1, dustStove2;
  Obj sponge4, sponge5;
  Ref<ParticleSystem> dustParticleStove;
  Ref<ParticleSystem> bubblesStove;

  Routine zoomInStoveCome();
  Routine spongeCome4() { return spongeCome(sponge4); }
  Routine spongeCome5() { return spongeCome(sponge5); }
  void spongeRub4() { rub(0); }
  void spongeRub5() { rub(1); }
  Routine stoveDone();

 private:
  Routine spongeCome(Obj sponge);
  void rub(int which);

  level2k& level_;
};

class MatChoice {
 public:
  // Where the grid of mats waits, off the left edge with none of its rim in view.
  static constexpr Vec3 kAside{-14, 0};

  explicit MatChoice(level2k& level) : level_(level) {}
  MatChoice(const MatChoice&) = delete;
  MatChoice& operator=(const MatChoice&) = delete;

  // Filled by the scene builder.
  Obj gridMat;  // its buttons each show a mat
  Obj gridPos1;
  Ref<AudioSource> decApplySound;
  Obj tickBtn3;

  Routine gridMatCome();
  void changeMat();
  void matDone();

 private:
  level2k& level_;
};

}  // namespace game
