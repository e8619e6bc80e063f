// Components that pulse, turn or move their object with a tween for as long as they are enabled. Levels switch them
// on to say "pick me up", and off when the child does.
//
// Disabling one pauses every tween of its object, also a move that a level started, and leaves the object as it is
// then. Enabling one resumes them all.
#pragma once

#include "game/prelude.h"

namespace game {

class MotionHelper : public Component {
 public:
  Vec3 FinalScale;  // the target: a scale, a world rotation or a local position
  Ease easeType = Ease::linear;
  Loop loopType = Loop::none;
  float time = 1;

  void onEnable() override { tween::resume(object()); }
  void onDisable() override { tween::pause(object()); }
};

class ScaleHelper2 final : public MotionHelper {
 public:
  float rest = 0;  // seconds that a ping-pong holds still after each pass back
  void onEnable() override;
};

class RotateHelper final : public MotionHelper {
 public:
  void onEnable() override;
};

class MoveHelperGen final : public MotionHelper {
 public:
  void onEnable() override;
};

// Jumps to FinalScale when it starts, and returns to the object's own scale.
class ScaleHelper final : public MotionHelper {
 public:
  void onStart() override;
};

}  // namespace game
