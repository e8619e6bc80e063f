// The mixing bowl of the burger, the omelette and the potato and egg pieces: the bowl slides in, eggs are cracked into
// it, the cheese is dropped in, the shakers come one after another, and for the burger the hand mixer.
//
// The bowl's children, by index: 0 the first egg, whose child 0 is the second egg; 1 the cheese; 2 where the cheese
// falls; 1 to 5 the seasonings, which the shakers' pours fade in. The shakers are the pours'.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Bowl {
 public:
  static constexpr Vec3 kMixerIn{4.31F, -0.69F};  // the burger's mixer, and the omelette's
  static constexpr Vec3 kBowlIn{-0.57F, -0.84F};  // where the bowl comes for the burger and the potato and egg

  explicit Bowl(levelFries& kitchen);
  Bowl(const Bowl&) = delete;
  Bowl& operator=(const Bowl&) = delete;

  Obj egg;
  Obj egg2;  // where the omelette's second egg comes from
  Ref<AudioSource> eggCrackSound;
  bool iseggTurn2 = false;  // the omelette's first egg is in
  Obj plateCheez;
  Obj cheez;

  Routine bowlCome();
  Routine eggCome();
  void eggCrackFun();
  Routine eggCrack();
  Routine plateCheezCome();
  void cheezMoveFun();
  Routine cheezMove();
  Routine saltMCome();
  Routine mixerCome();

 private:
  void addRules();

  levelFries& kitchen_;
};

}  // namespace game::kitchen
