// The stove and its pan, which six of the diner's dishes share: the stove slides in, the oil comes, two portions drop
// into the pan, a tap on the knob lights the flame, and the stirring spoon comes. What a dish does before and after is
// its own; where the dishes differ is a row of the tables in frying.cpp.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

// Where things come to, local to their parents. The scene builders read them too.
struct FryingPlaces {
  Vec3 stove{-2.96F, -0.47F};
  Vec3 oil{2.31F, -0.47F};
  Vec3 spoonD{3.41F, -0.38F};
};

class Frying {
 public:
  using Places = FryingPlaces;
  inline static constexpr Places kPlaces{};
  static constexpr const char* kPortionTag = "circle1";
  enum StoveChild { kFlame = 1, kKnob };
  // The pan's children: its oil, the two places the portions lie in, and the rim drawn over them.
  enum PanChild { kPanOil, kFirstSlot, kSecondSlot, kRim };
  static constexpr int kPortions = 2;

  explicit Frying(levelFries& kitchen);
  Frying(const Frying&) = delete;
  Frying& operator=(const Frying&) = delete;

  Obj spoonD;  // the stirring spoon: child 0 is its tip, named "spoonDCollider"
  Ref<AudioSource> stoveSound;

  Routine stoveCome();
  Routine oilCome();
  Routine friesBlink();
  void putInFryPanFun();
  Routine putInFryPan();
  Routine stoveBtnAni();
  void stoveOn();
  Routine spoonDCome();
  // The flame goes out and the knob springs back, once the stirring is done.
  void stoveOff() const;

 private:
  void addRules();
  // What held the portions goes, once both lie in the pan.
  void clearAway() const;

  levelFries& kitchen_;
};

}  // namespace game::kitchen
