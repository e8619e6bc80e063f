// Moves its object along a path at a steady speed. The points vanish one by one with a sound as it goes, all but the
// last, and a line may fill in behind it. At the end the object raises `Oncomplete` and hides.
#pragma once

#include "game/prelude.h"

namespace game {

class PathAnimControl final : public Component {
 public:
  bool isDefaultStart = false;
  bool isScissor = false;  // turns like the point that it is heading for
  int soundId = 0;         // the particle sound of a point
  float animSpeed = 1;     // units a second
  List<Obj> poses;
  Obj line;  // an optional image
  float lineStartFill = 0;
  float lineEndFill = 1;
  Event Oncomplete;

  float timeTravel = 0;  // from one point to the next
  int pathCount = 0;     // the next point to pass

  void StartAnimation();

  void onStart() override;

 private:
  void GetTime();
  void AddPathPoint();
  void OnAnim();
  void FillUpdate(float value);
  void DoInvoke();
};

}  // namespace game
