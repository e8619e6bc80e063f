// The burger's own steps: the meat that slides in before the cutting machine and away after it, and the tray on which
// four patties are shaped on their outlines from the seasoned, mixed meat.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Burger {
 public:
  static constexpr int kShapes = 4;
  static constexpr Vec3 kMeatIn{4.8F, -0.27F};  // the meat's plate, beside the machine; the scene builder reads it too
  static constexpr const char* kShapeTag = "circle5";
  static constexpr const char* kOutlineTag = "Finish";
  // The tray's children that hold the patties to fry, shown once all four are shaped.
  static constexpr int kFirstBatch = 4;
  static constexpr int kSecondBatch = 5;

  explicit Burger(levelFries& kitchen);
  Burger(const Burger&) = delete;
  Burger& operator=(const Burger&) = delete;

  Obj meatParent;
  Obj tray;
  List<Obj> shapes;       // tagged "circle5"
  List<Obj> shaesShadow;  // their outlines on the tray, in the same order, tagged "Finish"
  int shapeCount = 0;     // the shape in play

  Routine meatCome();
  Routine meatDone();
  Routine trayCome();
  void shapeMoveFun(Obj currentShape, Obj collision);
  Routine shapeMove(Obj currentShape, Obj collision);

 private:
  void addRules();
  // The shape in play can be picked up, and the hand shows it.
  void offerShape() const;

  levelFries& kitchen_;
};

}  // namespace game::kitchen
