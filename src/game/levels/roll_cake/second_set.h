// The roll cake's second set of steps, which the recipe does not start: a scene opens at one of them. The batter goes
// into the mixer and its four colours into cream bowls; fruit is cut and juiced into them, glitter is shaken in and the
// spoon stirs them; the slush machine takes them, and the crushed ice after them; a glass is filled at its taps,
// decorated and eaten. Water fills a tray of cells, and jars of juice go into the bowl from the fridge with a door.
//
// The level owns it, and it reaches the level's own fields (the batter, the counter, the whisk, the ticks) through it.
#pragma once

#include "game/recipe/recipe_level.h"
#include "game/recipe/stages/cutting.h"
#include "game/recipe/stages/decoration.h"
#include "game/recipe/stages/ice.h"
#include "game/recipe/stages/jars.h"
#include "game/recipe/stages/juicer.h"
#include "game/recipe/stages/mixer.h"
#include "game/recipe/stages/slush_machine.h"

namespace game {

class level3;

class SecondSet {
 public:
  static constexpr const char* kTankTag = "Finish";      // an ice-cream bowl: a tank of the slush machine
  static constexpr const char* kDropSpotTag = "Finish";  // where a glass is put down
  static constexpr const char* kGlassTag = "band";
  static constexpr const char* kTapTag = "Lock";
  static constexpr const char* kCategoryTag = "circle3";
  static constexpr Vec3 kBelow{0, -10};     // where the second set's things wait, under the stage
  static constexpr int kIceBowlStream = 2;  // the child of the bowl of crushed ice that pours

  static constexpr int kFirstSliceOrder = 41;  // over the cutting board
  inline static const CuttingStage::Places kCuttingPlaces{
      .board = {-0.01F, -1.61F},
      .knife = {-4.22F, -1.5F},
      .crate = Vec3{0.3F, 0.5F},
      .asides = {{{0.36F, 1.3F}}, {{0.16F, 0.8F}}, {{0.6F, 0.6F}}, {{0.9F, 0.5F}}, {{0.36F, 0.5F}}}};
  // The counter's mixer, with the cream bowls a little to the left: the big chocolate bowl, tipped over the last of
  // them, stays in view.
  inline static constexpr MixerStage::Places kMixerPlaces = [] {
    MixerStage::Places places = MixerStage::onTheCounter();
    places.creamBowls = {{{5.14F, -1.37F}, {2.38F, -1.37F}, {-0.29F, -1.37F}, {-2.94F, -1.37F}}};
    return places;
  }();
  static constexpr int kMixerButtons = MixerStage::kButtons;
  static constexpr int kCreamBowls = MixerStage::kCreamBowls;
  static constexpr const auto& kCreamBowlRow = kMixerPlaces.creamBowls;
  using enum JuicerStage::BowlChild;  // the cream bowls' children
  inline static constexpr JuicerStage::Places kJuicerPlaces = JuicerStage::onTheCounter();
  // The machine comes down for the ice far enough that the bowl tipped over a tank keeps below the banner.
  inline static constexpr SlushMachineStage::Places kSlushPlaces{
      .forGlass = {3.71F, 1.66F}, .forIce = {2.16F, 3.45F}, .served = {1, -1}};
  inline static constexpr SlushMachineStage::Rows kSlushRows{
      .bowlStream = kBowlStream, .iceStream = kIceBowlStream, .oneTick = true};
  inline static constexpr IceStage::Places kIcePlaces{.iceBowl = kSlushPlaces.iceBowl};
  // The tray has eight cells, and the jars pour as fast as the glitter does.
  inline static constexpr JarsStage::Places kJarsPlaces{};

  explicit SecondSet(level3& level);
  SecondSet(const SecondSet&) = delete;
  SecondSet& operator=(const SecondSet&) = delete;

  // The touch rows of all its stages, and the held machines' work, in the order the level adds them: first of all.
  void addRules();
  // A full glass goes on to the cups: the slush stage hands it back here, once the scene has made it.
  void serveSlushStage();

  // The mixer and its four buttons, then the cream bowls (mixer.cpp).

  Ref<AudioSource> machineSound2;  // the mixer's, and the slush taps'
  List<Obj> creamBowl;             // tagged "dummy2"; the later stages of this set use them too
  bool isSmallBowlTurn = false;
  int mixtureCounter = 0;
  MixerStage mixer;

  Routine mixerCome() { return mixer.mixerCome(); }
  Routine colorDone() { return mixer.colorDone(); }
  Routine creamBowlCome() { return mixer.creamBowlCome(); }

  // Cutting the fruit: the cream bowls make way for the board.

  CuttingStage cutting;

  // The juicer, the juice and the spoon (juicer.cpp).

  Obj spoon;
  List<Obj> jars;
  List<Obj> allBowlItems;
  List<Ref<ParticleSystem>> mixParticlesS;
  JuicerStage juicing;

  Routine spoonCome() { return juicing.spoonCome(); }

  // The slush machine, whose tanks take the cream bowls and then the crushed ice, and the glass filled at its taps
  // and decorated (slush.cpp).

  Obj hanger3;       // the slush machine
  Obj CurrentGlass;  // child 7 is its ice, 8 the chips, 9 to 12 the places of its decorations
  SlushMachineStage slushMachine;
  int popSelected = 0;
  // The glass's own decoration: its categories (tagged "circle3") show where they stand, and each grid's choice goes
  // on a place of the glass; the last two grids bring the tick, which brings the treat.
  static DecorationStage::Rows glassDecorationRows();
  DecorationStage glassDecoration;

  Routine wafferCome();
  Routine decGridCome() { return glassDecoration.decGridCome(); }

  // Crushed ice (ice.cpp): the hammer breaks the tray over the grinder, or crushes the glass's ice.

  Obj trayIce;
  Obj bowlIce;
  IceStage ice;

  Routine machineCome() { return ice.machineCome(); }
  Routine hammerMove() { return ice.hammerHit(); }
  Routine bowlIceBlink() { return slushMachine.bowlIceBlink(); }

  // The water jug, the glitter, the fridge with a door, the jars and the second whisk (jars.cpp).

  Obj bowlCollider;
  Ref<AudioSource> granderSOund;
  bool granderTurn2 = false;
  JarsStage jarsStage;

  Routine jugCome2() { return jarsStage.jugCome2(); }
  Routine glitterCome() { return jarsStage.glitterCome(); }

 private:
  void addMixerRules();
  void addCuttingRules();
  void addJuicerRules();
  void addSlushRules();
  void addIceRules();
  void addJarRules();

  level3& level_;
};

}  // namespace game
