// The roll cake's chocolate machines: chocolate streams from whichever machine the child holds into the bowl under the
// grinder, and then the grinder is held until the chocolate is crushed. The level owns them, and reaches them for the
// grinder and its bowl, which later steps use too, the tick and what follows.
#pragma once

#include "game/recipe/crank.h"
#include "game/recipe/recipe_level.h"

namespace game {

class level3;

class ChocolateMachines {
 public:
  explicit ChocolateMachines(level3& level) : level_(level) {}
  ChocolateMachines(const ChocolateMachines&) = delete;
  ChocolateMachines& operator=(const ChocolateMachines&) = delete;

  void addRules();

  Obj hanger1;
  List<Obj> choclateMachines;  // child 1 of each is its stream
  Ref<ParticleSystem> choclateFall;
  int choclateCounter = 0;
  List<Vec3> bowlPos;
  List<Vec3> machinePos;
  Obj handle;
  Obj crushedChoclate;
  Ref<AudioSource> machineSound;
  Ref<AudioSource> machineSound3;

  Routine choclateMachineComes();
  Routine machineChocIndi();
  void machineChocWorkingFun();
  void machineChocWorkingStopFun();
  void tickChocPress();
  Routine machineIndi();
  void machineWorkingFun();
  void machineWorkingStopFun();
  Routine machineDone();

 private:
  Crank grinder();

  level3& level_;
};

}  // namespace game
