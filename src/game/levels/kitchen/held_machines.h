// The three machines that work while their button is held: the tap that washes a potato, the juicer and the fridge.
// A press starts the machine (its flag, sound, particles and shaking), a release stops it, and every frame that it
// works the bar grows by the machine's own amount; the bar keeps its value between holds. Once the bar is past 0.97 the
// machine's done step starts, which the washing road, the juices and the fridge own.
#pragma once

#include "game/recipe/hold.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class HeldMachines {
 public:
  // What each machine adds to the bar in a frame, whatever the frame's length.
  static constexpr float kWashRate = 0.006F;
  static constexpr float kJuiceRate = 0.0022F;
  static constexpr float kCoolRate = 0.002F;
  static constexpr Vec2 kPotatoShake{0, 0.13F};
  static constexpr float kPotatoShakeTime = 2;
  static constexpr int kDirtChild = 0;   // of a potato
  static constexpr int kJuiceChild = 4;  // of the juicer's jug

  explicit HeldMachines(levelFries& kitchen);

  Obj sink;
  Obj tap;  // named "tap"
  Ref<ParticleSystem> waterFall;
  bool isNullWorking = false;

  Obj juicer;  // the juicer's button, named "juicer"
  Ref<AudioSource> juicerSound;
  Ref<ParticleSystem> mixParticleJuicer;
  bool isJuicerWorking = false;

  Obj fridge;
  Obj btnFridge;  // named "btnFridge"
  Ref<AudioSource> fridgeSound;
  Ref<ParticleSystem> fridgeParticle;
  bool isfridgeWorking = false;

  void nullWorking();
  // The potato shakes on until its wash is done.
  void nullWorkingStop();
  void juicerWorkingFun();
  void juicerWorkingStopFun();
  void fridgeWorkingFun();
  void fridgeWorkingStopFun();

  // Once a frame: washing, juicing, then cooling, which runs only in the potato and egg pieces' kitchen.
  void update();

 private:
  void wash();
  void juice();
  void cool();
  Hold tapHold();
  Hold juicerHold();
  Hold fridgeHold();

  levelFries& kitchen_;
};

}  // namespace game::kitchen
