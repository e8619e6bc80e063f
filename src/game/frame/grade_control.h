// Adapts its object to the stored character variant. Every list that is not empty has an entry for each grade, and they
// apply in the order in which they stand here.
#pragma once

#include "game/prelude.h"

namespace game {

class GradeControl final : public Component {
 public:
  List<Sprite> mySprs;  // an empty entry changes nothing,
  List<Obj> myPoses;    // and so does one here
  List<bool> isVisible;
  List<bool> isEnable;  // it can be dragged and clicked
  List<Color> myClrs;
  List<Obj> objs;  // only the grade's own shows

  void InitSetup();

  void onStart() override { InitSetup(); }

 private:
  int gradeCount() const;
};

}  // namespace game
