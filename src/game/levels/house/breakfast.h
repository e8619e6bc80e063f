// The breakfast at the kitchen table: oil and an egg into the pan and the stove switched on; two slices into the
// toaster and the toaster pressed; a fruit cut twice and juiced with milk and sugar while the juicer is held; and three
// plates of it carried to the girl's mouth. The last bite leads to the table being cleared.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "game/recipe/recipe_level.h"

namespace game {

class level2k;

class Breakfast {
 public:
  static constexpr int kFoods = 3;
  static constexpr float kJuiceRate = 0.002F;  // of the bar, a frame

  // In their parents' space.
  struct Places {
    Vec3 stove, stoveGone, oilGone, eggGone;
    Vec3 toastPlate, toastPlateGone, toaster, toasterGone;
    Vec3 fruitPlate, fruitPlateGone, knife, plateByJuicer, juicer, milk, sugar;
    Vec3 juicerGone, milkGone, sugarGone;
    std::array<Vec3, kFoods> plates, platesGone;
  };
  static constexpr Places kPlaces{
      .stove = {7.64F, -2.69F},
      .stoveGone = {7.64F, -10.69F},
      .oilGone = {-5.51F, -10.59F},
      .eggGone = {-3.48F, -10.01F},
      .toastPlate = {11.46F, -2.74F},
      .toastPlateGone = {11.46F, -12.74F},
      .toaster = {5.03F, -2},
      .toasterGone = {5.03F, -12},
      .fruitPlate = {6.88F, -2.87F},
      .fruitPlateGone = {6.88F, -12.87F},
      .knife = {10.88F, -2.53F},
      .plateByJuicer = {2.97F, -2.87F},
      .juicer = {7.66F, -2.78F},
      .milk = {12.75F, -2.1F},
      .sugar = {10.53F, -2.5F},
      .juicerGone = {7.66F, -12.78F},
      .milkGone = {12.75F, -12.1F},
      .sugarGone = {10.53F, -12.5F},
      .plates = {{{2.97F, -2.72F}, {7.9F, -2.72F}, {11.81F, -2.17F}}},
      .platesGone = {{{2.97F, -12.72F}, {7.9F, -12.72F}, {11.81F, -12.17F}}},
  };

  explicit Breakfast(level2k& level) : level_(level) {}
  Breakfast(const Breakfast&) = delete;
  Breakfast& operator=(const Breakfast&) = delete;

  void addRules(TouchRules& rules);

  // Filled by the scene builder. The table's clips are the level's `tableItems`.
  Obj brushSpider;
  List<Obj> girls;
  Obj canvasTable;
  Obj stove, fryPan, oil, egg;  // the oil's first child is its stream
  Ref<AudioSource> oilSound, eggCrackSound, stoveSound;
  Obj plate, machine2, bread1, bread2;  // the toaster is `machine2`, named "toaster"; the first slice "braed1"
  Ref<AudioSource> machineSound2;
  Obj plate2, knife;  // the fruit plate's two children are the fruit whole and cut
  int knifeCount = 0;
  Obj juicer, jug, milk, sugar, fruits;  // the sugar is named "suagr"
  Ref<AudioSource> deagSound, milkSound, sugarSound, juicerSound;
  Ref<ParticleSystem> juicerParticle;
  bool isJuicerWorking = false;
  List<Obj> plates, food;
  Obj mouthCollider;
  Ref<Animator> girlAnimator;
  Ref<AudioSource> eatSound, drinkSound;

  // The egg.
  Routine tableCoeme();
  Routine oilBlink() { return offerStep(oil); }
  Routine oilPour();
  Routine eggBlink() { return offerStep(egg); }
  Routine eggMove();
  Routine stoveBtnBlink();
  Routine stoveOn();
  Routine eggDone();
  void oilPourFun();
  void eggMoveFun();
  void stoveFun();

  // The toast.
  Routine foodCome2();
  Routine breadBlink1() { return offerStep(bread1); }
  Routine breadMOve1() {
    return breadStep(bread1, "breadMove1", [this] { return breadBlink2(); });
  }
  Routine breadBlink2() { return offerStep(bread2); }
  Routine breadMOve2() {
    return breadStep(bread2, "breadMove2", [this] { return machineBlink2(); });
  }
  Routine machineBlink2();
  Routine machineOn2();
  Routine foodDone2();
  void breadMoveFun1();
  void breadMoveFun2();
  void machineFun2();

  // The juice.
  Routine foodCome3();
  Routine knifeBlink();
  Routine knifeMove();
  Routine juicerCome();
  Routine plateFruitBlink() { return offerStep(plate2); }
  Routine fruitMove();
  Routine milkBlink() { return offerStep(milk); }
  Routine milkPour();
  Routine sugarBlink() { return offerStep(sugar); }
  Routine sugarPour();
  Routine juicerIndi();
  Routine juicerAqking();
  Routine juicerWorkingStop();
  // The level's frame: the juice goes on while the juicer is held.
  void juicerTick();
  Routine juicer2Done();
  void knifeMoveFun();
  void fruitMoveFun();
  void milkPourFun();
  void sugarPourFun();
  void juicerAqkingFun();
  void juicer2WorkingStopFun();

  // The girl is fed.
  Routine juicerDone();
  Routine foodBlink();
  Routine foodMove();
  void foodMoveFun();

 private:
  using Next = std::function<Routine()>;
  Routine offerStep(Obj item);
  Routine pourStep(Obj item, List<Obj> off, std::string_view clip, Ref<AudioSource> sound, Next next);
  Routine hintStep(float wait, std::string_view clip, Obj machine);
  struct Machine {
    const char* log;
    List<Obj> off;
    const char* clip;
    Ref<AudioSource> sound;
    float run, settle, last;
    Next next;
  };
  Routine machineStep(Machine machine);
  Routine breadStep(Obj slice, std::string_view clip, Next next);
  void addEggRules(TouchRules& rules);
  void addJuiceRules(TouchRules& rules);

  level2k& level_;
};

}  // namespace game
