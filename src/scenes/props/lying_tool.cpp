#include "scenes/props/lying_tool.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/kitchen.h"

namespace scenes::props {
namespace {

constexpr float kRadians = 3.14159265F / 180;

// From along the counter to the space of a tool turned by `angle`.
Vec2 inTool(Vec2 at, float angle, float scale) {
  const float turn = -angle * kRadians;
  return Vec2{(at.x * std::cos(turn) - at.y * std::sin(turn)) / scale,
              (at.x * std::sin(turn) + at.y * std::cos(turn)) / scale};
}

class LiesFlatAtRest final : public Component {
 public:
  float upright{};  // degrees, as the tool is held
  float lying{};    // degrees, as it lies
  Obj shade;        // its long shadow, shown once it lies still
  Obj picture;      // moved over as it lies, with the press area and the shadow
  Vec3 pictureAt;
  Vec2 centre;
  Vec2 shadeAt;
  std::vector<Lying::Moved> moves;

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
      // It moves over as it turns to lie, towards where it is set down.
      Vec2 wanted;
      for (const Lying::Moved& moved : moves) {
        if (resting && (at.xy() - moved.place).length() < kNearItsPlace) wanted = moved.shift;
      }
      shift_ = shift_ + (wanted - shift_) * kShiftEase;
      const Vec2 local = inTool(shift_, lying, tool->scale().x);
      picture->setLocalPosition(pictureAt + Vec3{local.x, local.y});
      tool->get<Shape>()->centre = centre + local;
      shade->setLocalPosition(Vec3{shadeAt.x + local.x, shadeAt.y + local.y});
    }
    shade->setAlpha(down ? std::min(1.F, shade->alpha() + kShadeStep) : 0);
  }

 private:
  static constexpr float kStill = 0.004F;  // of a unit, between two frames
  static constexpr int kStillFrames = 3;
  static constexpr float kTurnsASecond = 900;  // degrees
  static constexpr float kShadeStep = 0.12F;
  static constexpr float kNearItsPlace = 2.5F;
  static constexpr float kShiftEase = 0.25F;
  Vec2 shift_;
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
  const float stretch = lying.shadeLength / scale / sizeOf(art::kitchen::shadow).x;
  lies->shadeAt = inTool(lying.shadeAt, lying.angle, scale);
  if (!lying.moves.empty()) {
    lies->picture = tool->child(0);
    lies->pictureAt = lies->picture->localPosition();
    lies->centre = tool->get<Shape>()->centre;
    lies->moves = lying.moves;
  }
  lies->shade = sprite(tool, art::kitchen::shadow,
                       {.name = "lyingShadow",
                        .at = lies->shadeAt,
                        .scale = {stretch, std::min(stretch, 1.F)},
                        .angle = -lying.angle,
                        .alpha = 0,
                        .lift = -2});
}

void knifeLiesFlat(Obj knife, std::vector<Lying::Moved> moves) {
  liesFlatAtRest(knife, {.angle = -100, .shadeAt = {0.05F, -0.45F}, .shadeLength = 3.4F, .moves = std::move(moves)});
}

}  // namespace scenes::props
