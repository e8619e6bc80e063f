// The roll cake's toppings: creams, powder, sugar and fruit go on the chocolate as often as the child likes, until the
// tick. The level owns them, and reaches them for the baking plate they go on, the bottles' hold and the frame.
#pragma once

#include "game/recipe/recipe_level.h"

namespace game {

class level3;

class ChocolateToppings {
 public:
  explicit ChocolateToppings(level3& level) : level_(level) {}
  ChocolateToppings(const ChocolateToppings&) = delete;
  ChocolateToppings& operator=(const ChocolateToppings&) = delete;

  void addRules();

  Obj powder3;
  List<Obj> creams;
  Obj hanger;
  List<Sprite> creamSprite;
  List<Obj> creamLayers;
  List<Obj> fruits1;
  Obj gridCreamPos;
  Obj gridFruit1;
  Obj sugar2;
  Obj sugarLayer;
  Obj powderLayer;
  List<Vec3> creamPos;
  List<Obj> dummyFruits;
  int fPlaceCount = 0;
  List<Obj> newFrut;  // grows with every fruit dropped
  int arrayCount = 0;
  Obj gridPos2;

  Routine creamCome();
  void creamPour(Obj creamBottle, Obj creamLayer);
  void powderPourFun3();
  Routine powderBlink3();
  void sugarPour2();
  Routine sugarBlink2();
  void fruitMoveFun1(Obj fruit);
  void fruitBlinksFun();
  Routine fruitBlinks1();
  void tickPress3();

 private:
  // Sends the topping tools away, or brings them back.
  void moveToppings(Vec2 fruitOffset, float hangerRise) const;
  void lockToppings() const;

  level3& level_;
};

}  // namespace game
