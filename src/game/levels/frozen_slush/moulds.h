// The frozen slush's moulds, once the fruit is in them: four colours are poured in, then water, and the freezer,
// held, freezes them. The level owns them; the counters, the tick and the mixer's sound are the level's, reached
// through it.
#pragma once

#include "game/recipe/recipe_level.h"

namespace game {

class level5;

class Moulds {
 public:
  static constexpr Vec3 kMouldRack{3.27F, -0.46F};      // the moulds' rack, as the fruit goes in,
  static constexpr Vec3 kMouldRackGone{3.27F, 20.46F};  // and once the moulds are frozen
  static constexpr Vec3 kColourRack{-1.27F, -0.39F};    // the colours' rack, as they are offered
  static constexpr Vec3 kMouldJug{-3.72F, -1.42F};      // the water jug, as it is offered

  explicit Moulds(level5& level) : level_(level) {}
  Moulds(const Moulds&) = delete;
  Moulds& operator=(const Moulds&) = delete;

  void addRules();

  Obj hanger;  // the colours' rack
  List<Obj> creams;
  List<Sprite> creamSprite;
  List<Vec3> creamPos;
  Ref<AudioSource> foodColor;
  Obj jug3;
  Obj btn1;
  Ref<AudioSource> makeIcecream;
  bool isBtnWorking1 = false;

  Routine creamCome();
  void creamPour(Obj creamBottle, Obj objBowl);
  void tickPress1();
  Routine jugCome3();
  void pourWater3(Obj jug, Obj mould);
  Routine btnIndi1();
  void btnWorking1Fun();
  void btnWorkingStop1Fun();
  Routine btnDone1();

 private:
  level5& level_;
};

}  // namespace game
