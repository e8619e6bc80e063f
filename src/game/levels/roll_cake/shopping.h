// The roll cake's shopping: seven things from the shop's shelf go into the basket, each ticked off the list, and the
// basket goes home. The level owns it, and reaches it for the frame's counters and the spoken line.
#pragma once

#include "game/recipe/recipe_level.h"

namespace game {

class level3;

class Shopping {
 public:
  // Where the shop's basket stands, and where it goes once the shopping is home.
  struct Places {
    Vec3 basket, basketGone;
  };
  static constexpr Places kPlaces{.basket = {5.85F, -0.65F}, .basketGone = {5.85F, -10.65F}};

  explicit Shopping(level3& level) : level_(level) {}
  Shopping(const Shopping&) = delete;
  Shopping& operator=(const Shopping&) = delete;

  void addRules();

  List<Obj> itemP1;        // the things on the shelf, named by their number
  List<Obj> itemsShadow1;  // the copy of each that drops into the basket
  Obj book;                // the list; child i ticks item i
  Obj basket;
  Obj shelf;

  Routine basketCome();
  void itemPlaceFun1();
  Routine itemPlace1();
  Routine basketDone();

 private:
  level3& level_;
};

}  // namespace game
