#include "scenes/props/piping_cone.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/props.h"
#include "scenes/props/counter.h"
#include "scenes/props/streams.h"

namespace scenes::props {
namespace {

constexpr Vec2 kTip{0, -1.2F};     // below the middle, where the finger is
constexpr float kDrop = 0.3F;      // the tip rests on what it pipes onto, so the cream falls only this far
constexpr float kInGlass = 0.12F;  // how far above the glass's base the tip stands

class InItsGlass final : public Component {
 public:
  Obj cone;
  Vec2 rest;
  bool fadesWhileAway = false;

  void onLateFrame() override {
    object()->setActive(cone->shown());
    const Vec3 at = cone->localPosition();
    constexpr float kNear = 0.05F;
    constexpr float kGone = 1.5F;  // below its place by this much, the cone is on its way out of view
    const bool inTheColumn = std::abs(at.x - rest.x) < kNear && at.y <= rest.y + kNear;
    if (fadesWhileAway) fade(inTheColumn || (at.xy() - rest).length() < kHomeward);
    if (!inTheColumn && at.y > rest.y - kGone) return;
    const Vec3 glass{rest.x, at.y + kTip.y - kInGlass, object()->localPosition().z};
    if (object()->localPosition() != glass) object()->setLocalPosition(glass);
  }

 private:
  static constexpr float kHomeward = 1.2F;   // this near its glass, a cone on its way home finds the glass there
  static constexpr float kFadeStep = 0.12F;  // of the glass's alpha, each frame
  void fade(bool shown) const {
    const float alpha = object()->alpha();
    const float wanted = shown ? 1.0F : 0.0F;
    const float next = alpha < wanted ? std::min(wanted, alpha + kFadeStep) : std::max(wanted, alpha - kFadeStep);
    if (next != alpha) object()->setAlpha(next);
  }
};

// Each strand of the cream lives as long as it takes to fall from the tip onto the dish, thrown down as it is.
void squeezeOnto(Ref<ParticleSystem> cream) {
  std::vector<Ref<ParticleSystem>> strands{cream};
  for (const Obj& child : cream->object()->children()) {
    if (child->name == "strand") strands.push_back(child->get<ParticleSystem>());
  }
  for (const Ref<ParticleSystem>& strand : strands) {
    const float speed = strand->emitter.speed.min;
    const float gravity = strand->emitter.gravity;
    const float flight = (std::sqrt((speed * speed) + (2 * gravity * kDrop)) - speed) / gravity;
    strand->emitter.life = {flight, flight};
  }
}

}  // namespace

Obj pipingCone(Obj parent, Color cream, const Pose& pose) {
  Pose named = ordered(pose, kToolOrder);
  if (named.name.empty()) named.name = "cone";
  const Obj cone = group(parent, named);
  sprite(cone, art::props::pipingCone, {.at = kTip});
  const Obj tip = group(cone, {.name = "dollCollider", .at = kTip});
  box(tip, {0.5F, 0.5F}, {}, Starts::off);
  cone->child(0)->setParent(tip);
  tip->child(0)->setLocalPosition({});
  squeezeOnto(stream(cone, kTip, {Flow::cream, cream, 0.8F}));
  sprite(cone, art::props::coneFilling, {.at = kTip + Vec2{0, 0.2F}, .lift = 1, .hidden = true});
  box(cone, {1.6F, 2.6F}, {0, 0.2F}, Starts::off);
  return cone;
}

Obj coneGlass(Obj cone, Vec2 rest, bool fadesWhileAway) {
  const Obj glass = sprite(
      cone->parent(), art::props::coneGlass,
      {.name = "coneGlass", .at = {rest.x, cone->localPosition().y + kTip.y - kInGlass}, .order = cone->order() + 1});
  const auto holds = glass->add<InItsGlass>();
  holds->cone = cone;
  holds->rest = rest;
  holds->fadesWhileAway = fadesWhileAway;
  return glass;
}

}  // namespace scenes::props
