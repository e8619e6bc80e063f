// Decorating the dish: a row of category buttons opens one grid at a time. The topping grids each set a layer of the
// dish, and one chooses what a touch on the dish stamps, as often as the child likes; the tick ends it. Every button is
// named by its number, and is found as the current selection. A level gives its places and rows, and says what the
// tick leads to.
//
// The same stage holds what the levels with a decoration of their own build on: the marks on a chosen button, the
// choice by size, the stamp and the tick that acts once.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "game/recipe/recipe_level.h"

namespace game {

class DecorationStage {
 public:
  static constexpr int kToppings = 4;
  // From where a grid or the row shows to where it waits.
  static constexpr Vec3 kAside{10, 0};
  // The scales that the rings get on a button.
  static constexpr float kCategoryRing = 0.06F;
  static constexpr float kItemRing = 0.07F;

  struct Places {
    Vec3 aside = kAside;
    float handAbove = 1.6F;  // the hand over the dish, once a stamp is chosen
  };

  // A grid whose choice goes on a place of the dish and is marked by its size: the grid's other buttons, all but its
  // last child, go back to 1, and the chosen one grows to `chosen`.
  struct OnDish {
    int place;  // the child of the dish
    Vec3 chosen;
  };

  // Where the levels' decorations differ.
  struct Rows {
    std::array<bool, kToppings> toppingOffersTick{false, false, true, false};  // by topping grid
    std::array<std::optional<OnDish>, kToppings> onDish{};  // by topping grid; else it fills `dec1` to `dec4`
    std::array<bool, kToppings> toppingClosesGrid{};        // by topping grid: a choice sends its grid aside
    bool stampOffersTick = false;
    bool rowSlidesIn = true;          // the row of categories slides to its mark as it shows; else it shows where it is
    bool marksCategory = true;        // a category's button takes the ring; else the level has set `current`
    bool sparklesStayAtDish = false;  // a choice on the dish moves every sparkle there, for the bursts that follow
    float tickCloses = 0.5F;          // how long the grids take to go once the tick is pressed
    bool rowLeaves = false;           // the tick sends the row of categories aside as well as the grids
    bool rowHides = true;             // the tick hides the row of categories at once
    float comesAfter = 0.5F;          // from the dish's being ready to the row's coming
    bool armsSecondArea = false;      // a chosen stamp arms the second area too, where the dish has one
    std::optional<int> areaOfDish;    // the area is this child of the dish, found as a stamp is chosen
  };

  struct Links {
    std::function<Obj()> dish;        // what the hand points at
    std::function<void()> decorated;  // after the tick
    // The layer that a choice from a topping grid fills: `dec1` to `dec4` unless the level says otherwise.
    std::function<Obj()> firstTopping;
  };

  explicit DecorationStage(RecipeLevel& level);
  DecorationStage(RecipeLevel& level, const Places& places, Rows rows);
  DecorationStage(const DecorationStage&) = delete;
  DecorationStage& operator=(const DecorationStage&) = delete;

  Links links;
  // A touch on an area that takes stamps stamps it.
  void addRules(TouchRules& rules);
  const Places& places() const { return places_; }

  // Filled by the scene builder.
  List<Obj> decGrids;
  Obj gridBtns;
  Obj gridPos1;  // marks the place of the row,
  Obj gridPos2;  // and of the open grid,
  // or, for a level that opens its grids in places of their own, where each opens, by grid: so that a grid never
  // stands over what it decorates.
  List<Obj> gridPlaces;
  Obj circle1;  // the ring around the chosen category,
  Obj circle2;  // and around the chosen item
  Ref<ParticleSystem> clickEffect;
  Obj dec1, dec2, dec3, dec4;
  List<Sprite> decSprites1, decSprites2, decSprites3, decSprites4;
  List<Sprite> AppliedIng;
  Obj IngredientPrefabe;  // the template of a stamp
  Ref<AudioSource> decApplySound;
  Obj tickBtnDec;
  Obj scope;      // the area that takes the stamps,
  Obj scope2;     // and a second one, on a dish that has it
  Obj handIndi2;  // the hand over the second area: the level's own hand if none
  Obj temp;       // the latest stamp on each
  Obj temp2;
  int current = 0;
  int CurrentIng = 0;

  // The level's named operations.
  Routine decGridCome();
  void decgridIn1();
  void changeDec1() { changeDec(0); }
  void changeDec2() { changeDec(1); }
  void changeDec3() { changeDec(2); }
  void changeDec4() { changeDec(3); }
  void SelectIngredient();
  void SpawnIng(Vec3 pos);
  void SpawnIng2(Vec3 pos);
  void tickBtndecPress();

  // What they are made of, for a level whose decoration goes its own way.
  void chooseTopping(Obj topping, const List<Sprite>& choices);
  // For a grid whose buttons all bring the same decoration, and tell the chosen one by its size: every child of the
  // grid but the last is a button. False once the decorating is over.
  bool chooseBySize(Vec3 others, Vec3 chosen);
  // Points the hand that far above the dish. False once the decorating is over.
  bool chooseIngredient(Obj dish, float handAbove);
  Obj stamp(Obj area, Vec3 at) const;
  // For a grid of stamps of the level's own: the chosen one sounds, and the hand points at the area, which takes it.
  void chooseStamp(int number, Obj area, float handAbove);
  // A touch on that area stamps it, with a cheer; the stamp is the latest.
  Obj sprinkle(Obj area, Vec3 at);
  void offerTick() const;
  // The tick: sends the grids away. False if it was not on offer. A dish decorated after it opens the grids again.
  bool finish();
  bool decorated() const { return finished_; }
  // For any grid of numbered choices: puts the ring and the sparkle on the button just pressed, and returns its number.
  int markSelection(Obj ring, float ringScale) const;
  int markSelection(Obj button, Obj ring, float ringScale) const;

 private:
  void changeDec(int topping);
  void chooseOnDish(int topping);
  void closeGrids(float time) const;
  Vec3 gridPlace(int grid) const;
  Obj topping(int which) const;
  const List<Sprite>& choices(int topping) const;

  RecipeLevel& level_;
  Places places_;
  Rows rows_;
  bool finished_ = false;  // a grid can still be pressed while it leaves
};

}  // namespace game
