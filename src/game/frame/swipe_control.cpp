/*
 * Remembers where a press began and judges the straight line to its release, whatever path lay
 * between.
 */
#include "game/frame/swipe_control.h"

namespace game {
namespace {

// The sine of 30 degrees.
constexpr float kStray = 0.5F;

}  // namespace

void SwipeControl::onFrame() {
  if (!isDetecting) return;
  if (pointer().wentDown()) firstPressPos = pointer().screenPosition();
  if (!pointer().wentUp()) return;

  const Vec2 secondPressPos = pointer().screenPosition();
  const Vec2 stroke = secondPressPos - firstPressPos;
  // A tap without movement has no direction, and would divide by zero below.
  if (stroke == Vec2{}) return;
  const Vec2 currentSwipe = stroke / stroke.length();
  // At length 1 both parts cannot be under 0.5, so one stroke raises at most one event. A stroke
  // of (30, 40) becomes (0.6, 0.8) and raises none.
  const bool upright = std::abs(currentSwipe.x) < kStray;
  const bool level = std::abs(currentSwipe.y) < kStray;
  if (Up && upright && currentSwipe.y > 0) SwipeUp();
  if (Down && upright && currentSwipe.y < 0) SwipeDown();
  if (Left && level && currentSwipe.x < 0) SwipeLeft();
  if (Right && level && currentSwipe.x > 0) SwipeRight();
}

}  // namespace game
