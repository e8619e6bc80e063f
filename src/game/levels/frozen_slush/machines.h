// The frozen slush's ice-cream and colour machines: the batter fills the cups of the ice-cream machine, the creams go
// into them, and the colour machine, held, tints them. The level owns them; the cups, the counter and the batter are
// the level's, reached through it.
#pragma once

#include "game/recipe/recipe_level.h"

namespace game {

class level5;

class Machines {
 public:
  // Where the ice-cream machine stands, and where the shelf of creams comes to and goes.
  static constexpr Vec3 kMachine4Place{1.75F, -0.02F};
  static constexpr Vec3 kCreamShelfPlace{2.34F, 2.74F};
  static constexpr Vec3 kCreamShelfAway{18.34F, 2.74F};

  explicit Machines(level5& level) : level_(level) {}
  Machines(const Machines&) = delete;
  Machines& operator=(const Machines&) = delete;

  void addRules();

  Obj machine4;
  List<Obj> creams2;
  int creamcount = 0;
  List<Vec3> creamPos2;
  Obj hanger5;
  Obj btnMachine5;
  bool isMachineWorking5 = false;
  Ref<AudioSource> machineSound5;
  Ref<ParticleSystem> machine4Particle;
  List<Obj> colorMachine4;

  Routine iceCreamMachineComes();
  Routine bowlBlinkMix();
  void mixturePourInsmallBowl(Obj cup);
  Routine creamCome2();
  void creamPour2(Obj bottle, Obj cup);
  Routine creamCome2Done();
  Routine machineColorIndi5();
  void machineColorWorkingFun5();
  void machineColorWorkingStopFun5();
  Routine machine5Done();
  Routine machine4Go();

 private:
  level5& level_;
};

}  // namespace game
