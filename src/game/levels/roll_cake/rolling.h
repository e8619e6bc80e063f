// The roll cake's rolling: the baked sheet is cut in three strips, and the pin rolls each one up along its column and
// carries it to the plate. The level owns it, and reaches it for the baking plate, the frame's sounds and what follows.
#pragma once

#include <string_view>

#include "game/recipe/recipe_level.h"

namespace game {

class level3;

class Rolling {
 public:
  explicit Rolling(level3& level) : level_(level) {}
  Rolling(const Rolling&) = delete;
  Rolling& operator=(const Rolling&) = delete;

  void addRules();

  Obj roolTool;  // the rolling pin, "rollTool"
  Obj cutLayer;
  // The knife that cuts the baked sheet, and the lines it leaves down the sheet, hung from their tops.
  Obj knife;
  List<Obj> knifeLines;
  Obj roolMask1, roolMask2, roolMask3;
  Obj arrow1;
  List<Obj> roolsCut;
  int MaskCounter = 0;
  Obj plateRool;
  bool isPlateTurn = false;
  int rollCount = 0;

  Routine roolToolCome();
  void roolMake1(Obj piece);
  void roolMake2(Obj piece);
  void roolMake3(Obj piece);
  Routine roolToolBlink();
  // The roll being made lies just ahead of the pin, wherever the finger has taken the pin since its last piece.
  void keepRollAhead() const;
  void roolMoveToPlateFun(Obj plate);
  Routine roolToolCome2();
  Routine roolToolCome3();

 private:
  // The knife goes down the sheet along each line, the cut following its tip, and the sheet parts into its strips.
  Routine cutTheSheet();
  float stripsTop() const;  // the far edge of the strips, in the counter's space
  void placeAheadOfPin(Obj rolled) const;
  void roolMake(Obj piece, Obj pieces, int roll);
  // The pin's home becomes its new column.
  void setOutFrom(Vec3 column) const;
  Routine nextRoll(Vec3 column, std::string_view clip, Obj pieces);
  // The fruit baked on the strip of these pieces, and the roll made of it with its slices in its face.
  List<Obj> fruitOn(Obj pieces) const;
  void fillRoll(Obj roll, Obj pieces) const;

  level3& level_;
};

}  // namespace game
