// Decorating the dish: a row of category buttons opens one grid at a time. Three grids each set a topping, and one
// chooses what a touch on the dish stamps. Every button is named by its number, and is found as the current selection.
#pragma once

#include "game/recipe/recipe_level.h"

namespace game {

class Decoration {
 public:
  // From where a grid or the row shows to where it waits.
  static constexpr Vec3 kAside{10, 0};
  // The scales that the rings get on a button.
  static constexpr float kCategoryRing = 0.06F;
  static constexpr float kItemRing = 0.07F;

  explicit Decoration(RecipeLevel& level) : level_(level) {}

  List<Obj> decGrids;
  Obj gridBtns;
  Obj gridPos1;  // marks the place of the row,
  Obj gridPos2;  // and of the open grid
  Obj circle1;   // the ring around the chosen category,
  Obj circle2;   // and around the chosen item
  Ref<ParticleSystem> clickEffect;
  Obj dec1, dec2, dec3;
  List<Sprite> decSprites1, decSprites2, decSprites3;
  List<Sprite> AppliedIng;
  Obj IngredientPrefabe;  // the template of a stamp
  Ref<AudioSource> decApplySound;
  Obj tickBtnDec;
  int current = 0;
  int CurrentIng = 0;

  Routine comeIn() const;
  void openGrid();
  void chooseTopping(Obj topping, const List<Sprite>& choices);
  // For a grid whose buttons all bring the same decoration, and tell the chosen one by its size: every child of the
  // grid but the last is a button. False once the decorating is over.
  bool chooseBySize(Vec3 others, Vec3 chosen);
  // Also points the hand that far above the dish, and arms the area that takes the stamps.
  void chooseIngredient(Obj dish, float handAbove, Obj area);
  // The same, for a level that arms its own areas. False once the decorating is over.
  bool chooseIngredient(Obj dish, float handAbove);
  Obj stamp(Obj area, Vec3 at) const;
  void offerTick() const;
  // The tick: sends the grids away. False if it was not on offer.
  bool finish();
  // For any grid of numbered choices: puts the ring and the sparkle on the button just pressed, and returns its number.
  int markSelection(Obj ring, float ringScale) const;

 private:
  void closeGrids(float time) const;

  RecipeLevel& level_;
  bool finished_ = false;  // a grid can still be pressed while it leaves
};

}  // namespace game
