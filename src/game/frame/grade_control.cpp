/*
 * Fits an object to the stored grade through up to six parallel lists, each indexed by grade.
 * Empty lists are skipped, as are empty entries among pictures and places, so these keep what the
 * object had.
 */
#include "game/frame/grade_control.h"

#include "game/frame/extension_methods.h"
#include "game/frame/stored_values.h"

namespace game {

using namespace ExtensionMethods;

void GradeControl::InitSetup() {
  const int grade = storedGrade(gradeCount());
  if (!mySprs.empty() && mySprs[grade]) SetSprite(object(), mySprs[grade], kPixelsPerUnit, true);
  if (!myPoses.empty() && myPoses[grade]) SetPosition(object(), myPoses[grade]);
  if (!isVisible.empty()) object()->setActive(isVisible[grade]);
  if (!isEnable.empty()) EnableDrag(object(), isEnable[grade]);
  if (!myClrs.empty()) SetColor(object(), myClrs[grade]);
  if (!objs.empty()) {
    // Hiding all first leaves just the grade's own object shown.
    Active(objs, false);
    objs[grade]->show();
  }
}

// How many grades every list in use can serve.
int GradeControl::gradeCount() const {
  int shortest = 0;
  for (const int length :
       {mySprs.count(), myPoses.count(), isVisible.count(), isEnable.count(), myClrs.count(), objs.count()}) {
    // A shortest of 0 means none found yet: lengths 5, 0 and 3 give 3.
    if (length > 0 && (shortest == 0 || length < shortest)) shortest = length;
  }
  return shortest;
}

}  // namespace game
