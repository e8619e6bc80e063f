// The roll cake's glaze and cups: the three rolls on the plate are glazed from a rack of bottles, as often as the child
// likes, and then set in a cup. The level owns them, and reaches them for the plate, the bottles' hold and the frame.
#pragma once

#include "game/recipe/recipe_level.h"

namespace game {

class level3;

class GlazeAndCups {
 public:
  explicit GlazeAndCups(level3& level) : level_(level) {}
  GlazeAndCups(const GlazeAndCups&) = delete;
  GlazeAndCups& operator=(const GlazeAndCups&) = delete;

  void addRules();

  List<Obj> roolP;
  List<Obj> colors;
  List<Obj> colorLayers;
  Obj gridColors;
  List<Sprite> colorSprite;
  List<Sprite> cupsprite;
  List<Sprite> cupUpperSprites;
  Obj gridCups;
  List<Obj> cups;
  int tapCount = 0;

  Routine colorCome();
  void colorsPour(Obj bottle, Obj layer);
  void tick4Press();
  Routine cupsCome();
  Routine cupsBlink();
  void cupsBlinkFun();
  void cupsPlaceFun(Obj cup);
  Routine cupsPlace();
  void tick6Press();

 private:
  level3& level_;
};

}  // namespace game
