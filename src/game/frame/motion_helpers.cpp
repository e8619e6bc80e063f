/*
 * Starts tweens from the helpers' public fields. Three of them do so at each enabling, after the
 * base has resumed what was paused; the last does so once, when it starts.
 */
#include "game/frame/motion_helpers.h"

namespace game {

void ScaleHelper2::onEnable() {
  MotionHelper::onEnable();
  tween::scaleTo(object(), {.scale = FinalScale, .time = time, .ease = easeType, .loop = loopType, .rest = rest});
}

void RotateHelper::onEnable() {
  MotionHelper::onEnable();
  tween::rotateTo(object(), {.rotation = FinalScale, .time = time, .ease = easeType, .loop = loopType});
}

void MoveHelperGen::onEnable() {
  MotionHelper::onEnable();
  tween::moveTo(object(), {.position = FinalScale, .time = time, .ease = easeType, .loop = loopType, .local = true});
}

void ScaleHelper::onStart() {
  tween::scaleFrom(object(), {.scale = FinalScale, .time = time, .ease = easeType, .loop = loopType});
}

}  // namespace game
