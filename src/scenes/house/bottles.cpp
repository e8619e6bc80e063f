// The breakfast's bottles: carried upright, tipped mouth down over where they pour, and stood up beside it again.
#include <cmath>
#include <string>

#include "scenes/house/house.h"

namespace scenes::house {
namespace {

constexpr float kTipped = 125;

// A bottle pours only while its mouth is down, not while it is carried upright to where it pours.
class PoursWhenTipped final : public Component {
 public:
  Ref<ParticleSystem> stream;

  void onLateFrame() override {
    const float turn = std::fmod(std::abs(object()->angle()), 360.0F);
    const bool down = turn > kPouring && turn < 360 - kPouring;
    if (down && !stream->isEmitting()) stream->play();
    if (!down && stream->isEmitting()) stream->stop();
  }

 private:
  static constexpr float kPouring = 95;
};

}  // namespace

// What a bottle pours, as its first child: a stream from its neck that runs into `into`, at `landing` in its space.
Ref<ParticleSystem> pouring(Obj bottle, const props::Flow& flow, Vec2 neck, Obj into, Vec2 landing) {
  const auto stream = props::stream(bottle, neck, flow);
  // The bottle is drawn where its tipping puts it, right over what it pours into.
  props::aim(stream, {.targets = {into}, .at = landing, .width = 0.5F, .clearance = 0});
  stream->object()->setSiblingIndex(0);
  bottle->add<PoursWhenTipped>()->stream = stream;
  return stream;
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
