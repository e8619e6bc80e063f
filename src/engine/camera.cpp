/*
 * Fits a stage of fixed shape into the window and maps world points onto its pixels.
 */
#include "engine/camera.h"

#include "engine/world.h"

namespace engine {

Rect Camera::view() const {
  return Rect::around(object()->position().xy(), Vec2{aspect, 1} * (2 * size * lens));
}

Rect Camera::viewport() const {
  const Vec2 screen = world().screenSize;
  // At 16:9, a 1600 by 1000 window gives min(1000, 900), so a 1600 by 900 stage with its corner at
  // (0, 50).
  const float height = std::max(1.F, std::min(screen.y, screen.x / aspect));
  const Vec2 fitted{std::round(height * aspect), std::round(height)};
  const Vec2 corner{std::floor((screen.x - fitted.x) / 2), std::floor((screen.y - fitted.y) / 2)};
  return {corner, corner + fitted};
}

Affine Camera::toPixels() const {
  const Rect from = view();
  const Rect to = viewport();
  Affine map{{to.size().x / from.size().x, 0}, {0, -to.size().y / from.size().y}, {}};
  map.origin = to.centre() - map.direction(from.centre());
  return map;
}

}  // namespace engine
