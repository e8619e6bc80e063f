// The frozen slush's steps that the recipe does not start: a scene opens at one of them. The batter goes into the
// mixer and a powder tints it; fruit is juiced into the small bowls and the spoon stirs them; glitter is shaken in,
// jars are poured into the bowl and the grater mixes it once more; the crushed-ice machine fills four ice-cream bowls.
//
// The level owns it, and keeps what it shares with the recipe (the crushed-ice machine, the fridge, the small bowls,
// the batter); the steps reach those through it.
#pragma once

#include "game/recipe/crank.h"
#include "game/recipe/recipe_level.h"
#include "game/recipe/stages/jars.h"
#include "game/recipe/stages/juicer.h"
#include "game/recipe/stages/mixer.h"

namespace game {

class level5;

class SideSteps {
 public:
  explicit SideSteps(level5& level);
  SideSteps(const SideSteps&) = delete;
  SideSteps& operator=(const SideSteps&) = delete;

  // The touch rows of all its stages, in the order the level adds them: after its own.
  void addRules();

  // The mixer: its last three buttons, once a powder has coloured it (mixer.cpp).

  Obj powder3;
  Obj bgmixing;
  Obj bowl2;
  MixerStage mixer;

  Routine mixerCome() { return mixer.mixerCome(); }
  Routine powderCome3();
  void powderPourFun3();
  Routine btnIndi2() { return mixer.btnIndi(1); }
  void tickPress2() { mixer.tickPress2(); }

  // The juicer, and the spoon that stirs the small bowls (juicer.cpp).

  bool isJuicerWorking = false;
  List<Obj> jars;
  Obj spoon;
  Ref<AudioSource> mixSound;
  List<Ref<ParticleSystem>> mixParticlesS;
  List<Obj> allBowlItems;
  JuicerStage juicing;

  Routine juicerCome() { return juicing.juicerCome(); }
  Routine spoonCome() { return juicing.spoonCome(); }

  // Glitter, the jars and the second grater (glitter.cpp); the fridge's second uses are the level's fridge.

  Obj tickBtn4;
  JarsStage jarsStage;

  Routine glitterCome() { return jarsStage.glitterCome(); }
  void tickJarsPress() { jarsStage.tickJarsPress(); }
  Routine granderCome2() { return jarsStage.granderCome2(); }
  void granderRub2() { jarsStage.granderRub2(); }

  // The crushed-ice machine (crusher.cpp).

  Obj handle;
  Obj crushedIce;
  bool isMachineWorking = false;
  Ref<AudioSource> machineSound;
  Ref<AudioSource> crushIce;
  Obj decGrid;

  Routine machineIndi();
  void machineWorkingFun();
  void machineWorkingStopFun();
  Routine machineDone();
  Crank crusher();
  Routine decgridCome();

 private:
  void addMixerRules();
  void addJuicerRules();
  void addGlitterRules();
  void addCrusherRules();

  level5& level_;
};

}  // namespace game
