#include "scenes/props/narrow_stage.h"

#include <utility>

namespace scenes::props {
namespace {

constexpr float kHalfWidthOnCanvas = kCanvasSize.y * kNarrowAspect / 2;
constexpr int kWallOrder = -10;      // under the controls of the HUD
constexpr float kEdgeThickness = 2;  // world units beyond the edge that a dragged thing still meets
constexpr float kEdgeHeight = 40;    // taller than any view
constexpr float kEdgeGap = 0.05F;    // between the edge and the view, so that nothing in view is the edge

Obj edge(const char* side) {
  const Obj strip = group(kStage, {.name = std::string(kEdgeName), .tag = side});
  box(strip, {kEdgeThickness, kEdgeHeight});
  return strip;
}

Ref<NarrowStage> stageOf() {
  const Obj holder = world().find("narrowStage");
  return holder ? holder->get<NarrowStage>() : Ref<NarrowStage>{};
}

}  // namespace

std::optional<Rect> NarrowStage::view() {
  if (!stageOf()) return {};
  const Camera& camera = world().camera();
  const Vec2 middle = camera.object()->position().xy();
  return Rect::around(middle, {2 * camera.size * kNarrowAspect, 2 * camera.size});
}

// Each edge stands just outside the view, wherever the camera's zoom has taken it.
void NarrowStage::onLateFrame() {
  const Rect seen = *view();
  const float y = seen.centre().y;
  leftEdge->setPosition({seen.min.x - kEdgeThickness / 2 - kEdgeGap, y});
  rightEdge->setPosition({seen.max.x + kEdgeThickness / 2 + kEdgeGap, y});
}

void narrowStage(Sprite leftWall, Sprite rightWall) {
  Camera& camera = world().camera();
  camera.size = kNarrowSize;
  camera.object()->setPosition({0, kNarrowMiddle});
  const Obj walls = canvas("walls", Layer::ui, kWallOrder);
  for (const auto& [wall, side] : {std::pair{leftWall, -1.F}, std::pair{rightWall, 1.F}}) {
    const Obj made = image(walls, wall, {.at = {side * kHalfWidthOnCanvas, 0}});
    made->get<Image>()->blocks = true;
  }
  const auto stage = group(kStage, {.name = "narrowStage"})->add<NarrowStage>();
  stage->leftEdge = edge("left");
  stage->rightEdge = edge("right");
  stage->onLateFrame();
}

}  // namespace scenes::props
