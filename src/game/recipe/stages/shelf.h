// The shelf to tidy: things lie strewn on the counter, each is dragged onto its outline on the shelf and snaps into
// it, and once all are in place the helper makes room, the shelf goes, and what follows comes.
#pragma once

#include <functional>

#include "game/recipe/recipe_level.h"

namespace game {

class ShelfStage {
 public:
  static constexpr const char* kShelfTag = "shelfItem";  // a thing to put away, named by its number
  static constexpr const char* kOutlineTag = "Finish";   // where it belongs

  struct Places {
    Vec3 helperAway{15.87F, -2.7F};
  };

  struct Rows {
    int items;  // how many things there are to put away
    const char* tag = kShelfTag;
    int liftedOrder = 60;         // a thing in the hand is drawn this high
    float offerWait = 0.1F;       // before the things can be picked up
    bool showsItems = false;      // they wait hidden until then
    bool places = true;           // a set that can be held over its outlines but never put there
    bool helperMakesRoom = true;  // else what follows starts with the last thing's coin
    float snapTime = 0.6F;        // for a thing let go over its outline to settle in its place
  };

  struct Links {
    std::function<Routine()> next;  // once the shelf has gone
    std::function<void()> cleared;  // as it goes: what shows in its place
  };

  ShelfStage(RecipeLevel& level, const Places& places, Rows rows);
  explicit ShelfStage(RecipeLevel& level, Rows rows) : ShelfStage(level, {}, rows) {}
  ShelfStage(const ShelfStage&) = delete;
  ShelfStage& operator=(const ShelfStage&) = delete;

  Links links;

  void addRules(TouchRules& rules);

  int itemCount = 0;  // the thing in the hand
  int itemDropCount = 0;
  List<Obj> itemP;
  List<Obj> itemsShadow;  // each thing's outline, where it belongs
  Obj fridgeItems;        // the shelf itself
  List<Obj> girls;        // the helper, first
  int itemOrder = 0;      // of the thing in the hand, before it was lifted

  Routine itemsPlaceBlinkCome();
  void itemPlaceFun();
  Routine itemPlace();
  // The helper makes room and the shelf goes.
  Routine bgMixCome();

 private:
  RecipeLevel& level_;
  Places places_;
  Rows rows_;
};

}  // namespace game
