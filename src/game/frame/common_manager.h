// What several scenes share and no object owns: progress strings, a counter, making and sizing images, and the
// automatic layout of a column of prop buttons. The fields keep their values over scene changes.
#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

class CommonManager final {
 public:
  CommonManager() = delete;

  // What a dress-up hands on: the sprite chosen for each part, and the number of free copies placed.
  inline static List<Sprite> dress = List<Sprite>(15);
  inline static int objCount = 0;

  // A copy of the progress string with entry n open. The caller stores it.
  static std::string UpdateLevels(std::string str, int n);
  // Appends locked entries to the progress string under that key.
  static void AddLevels(std::string_view levelName, int levelCount);

  // These count "CoinCount", which is not the coin total of the recipes.
  static void AddCoins(int n);
  static void RemoveCoins(int n);

  // Shows the sprite at `ratio` canvas units to the world unit.
  static Obj SetSprite(Obj obj, Sprite spr, float ratio);
  // Shows the sprite at the width that all automatically laid out buttons start with.
  static Obj SetSpriteG(Obj obj, Sprite spr, Obj _panel3, Obj _resize, const List<Obj>& _Btns);

  // A shown, upright copy of the template `obj` under `parentObj`, at a world position.
  static Obj CreateGameObject(Obj obj, Vec3 pos, Obj parentObj, float ratio);
  static Obj CreateGameObject(Obj obj, Sprite spr, Vec3 pos, Obj parentObj, float ratio);
  // The copy is named after `itemID`, and its ObjManager takes both numbers.
  static Obj CreateGameObject(Obj obj, Sprite spr, Vec3 pos, Obj parentObj, int itemID, float ratio, int groupID);

  // Coins and notes worth `totalValue`, largest first. `moneyVal` ascends; what it cannot make up is left unpaid.
  static List<Obj> GenerateMoney(int totalValue, Obj runTimeObj, const List<Sprite>& moneySprs,
                                 const List<int>& moneyVal, Obj parentObj, float spriteRatio);
  // Fills the first `maxN` entries with 0 to maxN - 1 in a random order.
  static List<int>& GenerateRandArray1(List<int>& ary, int maxN);
  // Plays the state unless the animator is in it.
  static Ref<Animator> EyeControl(Ref<Animator> ac, std::string_view stateName);

  // The button layout works on these, so a scene sets them before it calls checkHeight.
  inline static Obj panel3;      // its height bounds the column
  inline static Obj resize;      // the holder of the buttons
  inline static List<Obj> Btns;  // at most four, top to bottom
  inline static float parentStartY = 0;
  // And leaves these: the buttons' rectangles, their summed height, and the gap between two.
  inline static List<Rect> pos = List<Rect>(4);
  inline static float btnHeight = 0;
  inline static float btnSpace = 0;

  // Shrinks the buttons until they fit the panel, and places them. A panel without any room leaves their sizes alone.
  static void checkHeight();
  // Makes the object one unit narrower than `rect`, in the same proportions.
  static Obj resizeButtons(Obj obj, Rect rect);
  // Hangs the buttons one below the other, and centres the column under the panel's heading.
  static void setPosition();

 private:
  static void measureButtons();
};

}  // namespace game
