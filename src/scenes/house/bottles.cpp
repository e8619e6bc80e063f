// The breakfast's bottles: carried upright, tipped mouth down over where they pour, and stood up beside it again.
#include <cmath>
#include <string>

#include "art/effects.h"
#include "scenes/house/house.h"

namespace scenes::house {
namespace {

constexpr float kTipped = 125;

// A bottle's drops fall only while its mouth is down, not while it is carried upright to where it pours.
class PoursWhenTipped final : public Component {
 public:
  Ref<ParticleSystem> drops;
  float rate = 0;

  void onLateFrame() override {
    const float turn = std::fmod(std::abs(object()->angle()), 360.0F);
    drops->emitter.rate = turn > kPouring && turn < 360 - kPouring ? rate : 0;
  }

 private:
  static constexpr float kPouring = 95;
};

}  // namespace

// What a bottle pours, as its first child: drops that fall from its neck.
Ref<ParticleSystem> pouring(Obj bottle, Color color, Vec2 neck) {
  const auto drops = particles(bottle,
                               {.sprites = {art::effects::drop},
                                .colors = {color},
                                .rate = 40,
                                .loop = true,
                                .area = {0.2F, 0.05F},
                                .direction = 270,
                                .spread = 10,
                                .life = {0.35F, 0.5F},
                                .speed = {2.5F, 3.5F},
                                .gravity = 6,
                                .size = {0.3F, 0.45F},
                                .pointsAhead = true},
                               {.at = neck, .layer = Layer::particle});
  drops->object()->setSiblingIndex(0);
  const auto tipped = bottle->add<PoursWhenTipped>();
  tipped->drops = drops;
  tipped->rate = drops->emitter.rate;
  return drops;
}

// A bottle that tips over its target as it comes to it, its mouth down, pours, and stands up beside it again.
Clip tipping(std::string name, Obj bottle, Vec3 over, Vec3 beside) {
  return Clip(std::move(name))
      .position(bottle, {{0, bottle->localPosition()}, {0.25F, over, Ease::easeOutQuad}, {2.4F, over}, {2.8F, beside}})
      .angle(bottle, {{0, 0}, {0.25F, kTipped, Ease::easeOutQuad}, {2.2F, kTipped}, {2.6F, 0}});
}

// Where a tipped bottle stands so that its mouth is right above `target`: its neck is `neck` above its middle.
Vec3 tippedOver(Vec3 target, float neck) {
  constexpr float kRadians = kTipped * 3.14159265F / 180;
  return target + Vec3{neck * std::sin(kRadians), -neck * std::cos(kRadians)};
}

}  // namespace scenes::house
