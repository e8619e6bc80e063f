// The table: five used things go into a basket, and the spray cleans the mat until it has faded away. The breakfast's
// last bite and the mat choice lead here too, and the stove cleaning to the spray.
#pragma once

#include "game/levels/house/basket.h"

namespace game {

class level2k;

class TableClearing {
 public:
  static constexpr const char* kItemTag = "tracks";
  static constexpr int kItems = 5;
  static constexpr float kRate = 0.01F;
  static constexpr float kSprayTilt = -20;

  // In the parent's space.
  struct Places {
    Vec3 basket, basketGone, spray, sprayGone;
  };
  static constexpr Places kPlaces{.basket = {3.52F, -1.85F},
                                  .basketGone = {3.52F, -11.85F},
                                  .spray = {3.76F, -0.6F},
                                  .sprayGone = {3.76F, -10.87F}};
  static constexpr Vec3 kHandBesideMat{-1.4F, 1.3F};

  explicit TableClearing(level2k& level);
  TableClearing(const TableClearing&) = delete;
  TableClearing& operator=(const TableClearing&) = delete;

  void addRules(TouchRules& rules);

  // Filled by the scene builder.
  Obj tablePlates;
  BasketDrop items;  // `itemP4` and `itemsBin4`, into `basket4`
  Obj spray;         // its first child sprays
  Obj mat;
  Obj germFridge;  // what the spray loosens; its tweens stop as the spray is let go
  Ref<AudioSource> spraySound;

  Routine tableItemCome();
  void itemPlaceFun24() { items.itemPlaceFun(); }
  Routine basketGo4();
  Routine sprayCome();
  void sprayRub();

 private:
  level2k& level_;
};

}  // namespace game
