// The fridge: the view zooms in, five things go into a basket, the sponge scrubs the dirt away, and six things from a
// second basket go onto their outlines. Then the view closes, which the door painting ends with too.
#pragma once

#include "game/levels/house/basket.h"
#include "game/recipe/stages/shelf.h"

namespace game {

class level2k;

class FridgeCleaning {
 public:
  static constexpr const char* kItemTag = "nail1";   // as the puddles: a thing to take out
  static constexpr const char* kBlockTag = "block";  // a thing to put in
  static constexpr int kItems = 5;
  static constexpr int kBlocks = 6;
  static constexpr float kRate = 0.01F;

  // In the world: where the zoomed view stands. In the parent's space: the rest.
  struct Places {
    Vec3 view, viewGone, basket, basketGone, sponge, spongeGone, basket3, basket3Gone;
  };
  static constexpr Places kPlaces{.view = {0.32F, -0.91F},
                                  .viewGone = {4.59F, -1.21F},
                                  .basket = {4.32F, -0.63F},
                                  .basketGone = {4.32F, -10.63F},
                                  .sponge = {4.49F, -1.18F},
                                  .spongeGone = {3.08F, -11.24F},
                                  .basket3 = {4.5F, -1.07F},
                                  .basket3Gone = {4.5F, -11.07F}};

  explicit FridgeCleaning(level2k& level);
  FridgeCleaning(const FridgeCleaning&) = delete;
  FridgeCleaning& operator=(const FridgeCleaning&) = delete;

  void addRules(TouchRules& rules);

  // Filled by the scene builder.
  Obj zoomInFridge;  // its first child shows the dirty fridge, its second the clean one
  Obj fridgeBack;    // the fridge as the room shows it
  BasketDrop items;  // `itemF2` and `itemsBin2`, into `basket2`
  Obj sponge2;
  Obj fridgeCollider;
  Obj dustFridge;  // it and its children fade together
  Ref<ParticleSystem> bubblesParticleFridge;
  Ref<ParticleSystem> greenSteam;
  Obj basket3;
  ShelfStage blocks;  // `itemP2` and their outlines `itemsShadow2`

  Routine zoomInFridgeCome();
  Routine basketCome2();
  void itemPlaceFunB2() { items.itemPlaceFun(); }
  Routine basketGo2();
  Routine spongeCome2();
  void spongeRub2();
  Routine itemsPlaceBlinkCome2();
  void itemPlaceFun22() { blocks.itemPlaceFun(); }
  Routine basket3Done();
  Routine colorDone();

 private:
  level2k& level_;
};

}  // namespace game
