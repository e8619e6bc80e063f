// The stove and its pan, which six of the diner's dishes share: the stove slides in, oil is poured, two portions drop
// into the pan, a tap on the knob lights the flame, and the stirring spoon comes. What a dish does before and after is
// its own; where the dishes differ is a row of the table below.
#pragma once

#include <functional>

#include "game/recipe/recipe_level.h"

namespace game {

class Frying {
 public:
  static constexpr const char* kPortionTag = "circle1";
  enum StoveChild { kFlame = 1, kKnob };
  // The pan's children: its oil, the two places the portions lie in, and the rim drawn over them.
  enum PanChild { kPanOil, kFirstSlot, kSecondSlot, kRim };

  // Where things come to, local to their parents. The scene builder reads them too.
  struct Places {
    Vec3 stove{-2.96F, -0.47F};
    Vec3 oil{2.31F, -0.47F};
    Vec3 spoonD{3.41F, -0.38F};
  };
  static const Places kPlaces;

  // Where the dishes differ.
  struct Rows {
    bool portionsJoinPan = false;  // the portions are carried with the pan afterwards
  };

  struct Links {
    std::function<Routine()> afterStove;  // when the stove is in, if the oil is not what follows
    std::function<void()> portionsIn;     // both portions lie in the pan: what held them goes
  };

  // The frame's fields that frying reads and writes.
  struct Shared {
    int& itemCount;
    List<Obj>& cutsParent;  // the first two are the portions
    Obj& stove;
    Obj& fryPan;
  };

  Frying(RecipeLevel& level, Shared shared) : level_(level), shared_(shared) {}
  Frying(const Frying&) = delete;
  Frying& operator=(const Frying&) = delete;

  Rows rows;
  Links links;
  // The stove's knob, the portions and the stirring spoon; the oil's own rows belong to its pour.
  void addRules(TouchRules& rules);

  // Filled by the scene builder.
  Obj oil;
  Obj spoonD;
  Ref<AudioSource> stoveSound;

  Routine stoveCome();
  Routine oilCome();
  Routine friesBlink();
  void putInFryPanFun() { level_.start(putInFryPan()); }
  Routine putInFryPan();
  Routine stoveBtnAni();
  void stoveOn();
  Routine spoonDCome();
  // The flame goes out and the knob springs back, once the stirring is done.
  void stoveOff() const;
  Obj stove() const { return shared_.stove; }

 private:
  RecipeLevel& level_;
  Shared shared_;
};

inline constexpr Frying::Places Frying::kPlaces{};

}  // namespace game
