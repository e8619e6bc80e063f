// A set of activities within one scene, of which the first is open and each finished one opens the next. The progress
// is stored, so it lasts. The component's own object is the pop-up that a finished activity brings up.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class TargetManager final : public Component {
 public:
  std::string levelMode;  // the key that this set's progress is stored under
  // One entry for each target.
  List<Obj> locks;
  List<Obj> btns;
  List<Obj> texts;  // none, or two: for while a target is played, and for when it is finished

  std::string levelStr;  // the progress as it was at the start
  List<bool> lockBools;

  void onStart() override;

  // Shows the locks as they are stored.
  void Dolock();
  // For a finished target. It goes by the number of open targets, not by which one was played.
  void LevelEndCheck();
  // The pop-up turns invisible but stays active.
  void HidePop();

 private:
  std::string progress() const;
  void showText(bool finished);
};

}  // namespace game
