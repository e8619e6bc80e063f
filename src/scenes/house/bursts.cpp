// The little celebrations of the house's steps: they burst around the work, small enough and low enough that they
// never reach the coin counter, the buttons in the corners or the screen's edges.
#include <algorithm>

#include "scenes/house/house.h"

namespace scenes::house {
namespace {

constexpr float kHighest = 1.0F;  // below the wall's top, where the coin counter and the buttons are
constexpr float kSideMost = 6.6F;

// Follows the work's spot, as the burst always has, but keeps within the room's safe middle.
class KeepsInTheRoom final : public Component {
 public:
  Vec2 offset;

  void onLateFrame() override {
    const Vec2 spot = object()->parent()->position().xy();
    const Vec2 wanted = spot + offset;
    const Vec2 kept{std::clamp(wanted.x, -kSideMost, kSideMost), std::min(wanted.y, kHighest)};
    const Vec3 local = object()->localPosition();
    object()->setLocalPosition({kept.x - spot.x, kept.y - spot.y, local.z});
  }
};

}  // namespace

void keepBurstsInTheRoom(level2k& level) {
  for (const Ref<ParticleSystem>& burst : level.explosion) {
    Emitter& emitter = burst->emitter;
    emitter.burst = 26;
    emitter.area = {0.5F, 0.3F};
    emitter.speed = {1.2F, 3.2F};
    emitter.life = {0.55F, 0.85F};
    emitter.size = {0.35F, 0.7F};
    emitter.gravity = 2.5F;
    const Obj at = burst->object();
    at->add<KeepsInTheRoom>()->offset = at->localPosition().xy();
  }
}

}  // namespace scenes::house
