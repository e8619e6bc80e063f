#include "scenes/props/lying_tool.h"

#include <algorithm>
#include <cmath>

#include "art/kitchen.h"

namespace scenes::props {
namespace {

constexpr float kRadians = 3.14159265F / 180;

class LiesFlatAtRest final : public Component {
 public:
  float upright{};  // degrees, as the tool is held
  float lying{};    // degrees, as it lies
  Obj picture;      // moved by `shift` as it lies, with the press area
  Vec3 pictureAt;
  Vec2 centre;
  Vec2 shift;  // in the tool's space
  Obj shade;      // its long shadow, shown once it lies still

  void onLateFrame() override {
    const Obj tool = object();
    const bool resting = pointer().held() != tool;
    const Vec3 at = tool->position();
    still_ = resting && (at - last_).length() < kStill ? still_ + 1 : 0;
    last_ = at;
    // Angles come back within a turn: it turns the short way round.
    const auto towards = [tool](float to) { return std::remainder(to - tool->angle(), 360.F); };
    const float step = kTurnsASecond * world().frameTime();
    tool->setAngle(tool->angle() + std::clamp(towards(resting ? lying : upright), -step, step));
    const bool down = still_ > kStillFrames && std::abs(towards(lying)) < 1;
    if (picture) {
      // The picture moves over as the tool turns, so that it is wholly there once it lies.
      const float turn = std::abs(std::remainder(lying - upright, 360.F));
      const float lain = turn > 0 ? 1 - std::clamp(std::abs(towards(lying)) / turn, 0.F, 1.F) : 1;
      picture->setLocalPosition(pictureAt + Vec3{shift.x * lain, shift.y * lain});
      tool->get<Shape>()->centre = centre + shift * lain;
    }
    shade->setAlpha(down ? std::min(1.F, shade->alpha() + kShadeStep) : 0);
  }

 private:
  static constexpr float kStill = 0.004F;  // of a unit, between two frames
  static constexpr int kStillFrames = 3;
  static constexpr float kTurnsASecond = 900;  // degrees
  static constexpr float kShadeStep = 0.12F;
  Vec3 last_;
  int still_ = 0;
};

}  // namespace

void liesFlatAtRest(Obj tool, const Lying& lying) {
  const auto lies = tool->add<LiesFlatAtRest>();
  lies->upright = lying.held.value_or(tool->angle());
  lies->lying = lying.angle;
  // The shadow lies along the counter under the tool, in the tool's space: turned back by the tool's turn as it lies.
  const float scale = tool->scale().x;
  const float turn = -lying.angle * kRadians;
  const auto inTool = [turn, scale](Vec2 at) {
    return Vec2{(at.x * std::cos(turn) - at.y * std::sin(turn)) / scale,
                (at.x * std::sin(turn) + at.y * std::cos(turn)) / scale};
  };
  if (lying.shift != Vec2{}) {
    lies->picture = tool->child(0);
    lies->pictureAt = lies->picture->localPosition();
    lies->centre = tool->get<Shape>()->centre;
    lies->shift = inTool(lying.shift);
  }
  const Vec2 under = inTool(lying.shadeAt + lying.shift);
  const float stretch = lying.shadeLength / scale / sizeOf(art::kitchen::shadow).x;
  lies->shade = sprite(tool, art::kitchen::shadow,
                       {.name = "lyingShadow",
                        .at = under,
                        .scale = {stretch, std::min(stretch, 1.F)},
                        .angle = -lying.angle,
                        .alpha = 0,
                        .lift = -2});
}

void knifeLiesFlat(Obj knife, Vec2 shift) {
  liesFlatAtRest(knife, {.angle = -100, .shadeAt = {0.05F, -0.45F}, .shadeLength = 3.4F, .shift = shift});
}

}  // namespace scenes::props
