#include "scenes/props/narrow_stage.h"

#include <algorithm>
#include <utility>

namespace scenes::props {
namespace {

Ref<NarrowStage> stageOf() {
  const Obj holder = world().find("narrowStage");
  return holder ? holder->get<NarrowStage>() : Ref<NarrowStage>{};
}

constexpr int kWallOrder = -10;      // under the controls of the HUD
constexpr float kEdgeThickness = 2;  // world units beyond the edge that a dragged thing still meets
constexpr float kEdgeHeight = 40;    // taller than any view
constexpr float kEdgeGap = 0.05F;    // between the edge and the view, so that nothing in view is the edge

Obj edge(const char* side) {
  const Obj strip = group(kStage, {.name = std::string(kEdgeName), .tag = side});
  box(strip, {kEdgeThickness, kEdgeHeight});
  return strip;
}

constexpr int kConfettiOrder = kWallOrder + 5;  // over the walls, under the HUD's controls
constexpr float kConfettiMargin = 0.8F;         // of a wall's width, left clear at each of its sides
constexpr float kConfettiBelowTop = 2.6F;       // under the top of the view, clear of the buttons
constexpr float kConfettiDepth = 1.2F;          // of where it is born, so that it does not start as one line

// Each rain stays over the middle of its wall, and across its width, wherever the camera's zoom has taken the view.
class BesideTheStage final : public Component {
 public:
  Ref<ParticleSystem> left;
  Ref<ParticleSystem> right;

  void onLateFrame() override {
    const Camera& camera = world().camera();
    const Vec2 middle = camera.object()->position().xy();
    const Ref<NarrowStage> narrow = stageOf();
    const Lens lens = narrow ? narrow->lens : Lens{};
    const float half = lens.halfHeightAt(camera.size);  // of the view's height
    const float screen = half * kCanvasSize.x / kCanvasSize.y;
    const float stage = half * lens.aspect();
    for (const auto& [rain, side] : {std::pair{left, -1.F}, std::pair{right, 1.F}}) {
      rain->object()->setPosition({middle.x + side * (screen + stage) / 2, middle.y + half - kConfettiBelowTop});
      rain->emitter.area = {std::max(0.1F, screen - stage - 2 * kConfettiMargin), kConfettiDepth};
    }
    if (left->isEmitting() && !right->isEmitting()) right->play();
    if (!left->isEmitting() && right->isEmitting()) right->stop();
  }
};

}  // namespace

std::optional<Rect> NarrowStage::view() {
  const Ref<NarrowStage> stage = stageOf();
  if (!stage) return {};
  const Camera& camera = world().camera();
  const Vec2 middle = camera.object()->position().xy();
  const float height = 2 * stage->lens.halfHeightAt(camera.size);
  return Rect::around(middle, {height * stage->lens.aspect(), height});
}

// Each edge stands just outside the view, wherever the camera's zoom has taken it, and the camera's lens follows
// its size.
void NarrowStage::onLateFrame() {
  Camera& camera = world().camera();
  camera.lens = lens.halfHeightAt(camera.size) / camera.size;
  const Rect seen = *view();
  const float y = seen.centre().y;
  leftEdge->setPosition({seen.min.x - kEdgeThickness / 2 - kEdgeGap, y});
  rightEdge->setPosition({seen.max.x + kEdgeThickness / 2 + kEdgeGap, y});
}

void narrowStage(Sprite leftWall, Sprite rightWall, Lens lens) {
  Camera& camera = world().camera();
  camera.size = kNarrowSize;
  camera.object()->setPosition({0, lens.middle});
  const Obj walls = canvas("walls", Layer::ui, kWallOrder);
  for (const auto& [wall, side] : {std::pair{leftWall, -1.F}, std::pair{rightWall, 1.F}}) {
    const Obj made = image(walls, wall, {.at = {side * lens.width() / 2, 0}});
    made->get<Image>()->blocks = true;
  }
  const auto stage = group(kStage, {.name = "narrowStage"})->add<NarrowStage>();
  stage->lens = lens;
  stage->leftEdge = edge("left");
  stage->rightEdge = edge("right");
  stage->onLateFrame();
}

void confettiBesideTheStage(Ref<ParticleSystem> rain) {
  const Obj twin =
      particles(rain->object()->parent(), rain->emitter, {.name = rain->object()->name + "Right"})->object();
  for (const Obj made : {rain->object(), twin}) {
    made->setLayer(Layer::ui);
    made->setOrder(kConfettiOrder);
  }
  const auto keeps = rain->object()->add<BesideTheStage>();
  keeps->left = rain;
  keeps->right = twin->get<ParticleSystem>();
  keeps->onLateFrame();
}

}  // namespace scenes::props
