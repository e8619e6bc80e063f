#include "scenes/props/pourers.h"

#include <algorithm>
#include <cmath>

#include "scenes/props/counter.h"

namespace scenes::props {
namespace {

// A little smaller than the pictures, so that a pourer tipped where it stands does not reach its target yet.
constexpr Vec2 kGrip{1.9F, 2.5F};
constexpr float kFingertip = 1.62F;      // the narrowest a thing to pick up should be: 116 px at 1280 x 720
constexpr float kFull = 0.9F;            // a pour is done when its layer shows this much
constexpr float kSecondsToEmpty = 3.3F;  // as long as a pour takes at the usual rate

// What is in a bottle: less and less as it pours, and its cap off from the first drop. While it pours mouth down what
// is left lies at the mouth, and once it stands again, at the bottom.
class Drains final : public Component {
 public:
  Ref<ParticleSystem> stream;
  Obj contents;
  Vec3 bottom;   // where the contents stand, by their bottom
  float height;  // of the contents when full
  Obj cap;
  Obj follows;  // the layer that fills as this empties, if it is known

  void onFrame() override {
    const bool pouring = stream->isEmitting();
    if (pouring && cap) cap->hide();
    if (follows) {
      left_ = 1 - std::clamp(follows->alpha() / kFull, 0.0F, 1.0F);
    } else if (pouring) {
      left_ = std::max(0.0F, left_ - world().frameTime() / kSecondsToEmpty);
    }
    contents->setScale({1, left_, 0});
    contents->setLocalPosition(bottom + Vec3{0, pouring ? (1 - left_) * height : 0});
    contents->setActive(left_ > 0.02F);
  }

  void refill() {
    left_ = 1;
    if (cap) cap->show();
  }

 private:
  float left_ = 1;
};

}  // namespace

Obj pourer(Obj parent, const Ingredient& ingredient, Landing landing, const Pose& pose) {
  const Obj item = group(parent, ordered(pose, kToolOrder));
  const Ref<ParticleSystem> flow = stream(item, ingredient.spout, ingredient.flow);
  aim(flow, std::move(landing));
  if (ingredient.pourLean > 0) tipWhilePouring(flow, ingredient.pourLean);
  const Obj picture = sprite(item, ingredient.picture, {.scale = {ingredient.mirrored ? -1.0F : 1.0F, 1}});
  if (ingredient.contents.width > 0) {
    const Obj contents = sprite(picture, ingredient.contents, {.name = "contents", .at = ingredient.contentsAt});
    if (ingredient.front.width > 0) sprite(picture, ingredient.front, {.name = "label"});
    drains(item, flow, contents, boundsOf(ingredient.contents).max.y,
           ingredient.cap.width > 0 ? sprite(picture, ingredient.cap, {.name = "cap"}) : Obj{});
  }
  shadow(item, boundsOf(ingredient.picture).min.y + 0.1F, 2.3F);
  // However small it stands, it is as easy to pick up as a fingertip is wide.
  box(item, kGrip, {}, Starts::off)->grip = {std::max(kGrip.x, kFingertip / std::abs(pose.scale.x)),
                                             std::max(kGrip.y, kFingertip / std::abs(pose.scale.y))};
  return item;
}

void drains(Obj vessel, Ref<ParticleSystem> stream, Obj contents, float height, Obj cap) {
  const Ref<Drains> drains = vessel->add<Drains>();
  drains->stream = stream;
  drains->contents = contents;
  drains->bottom = contents->localPosition();
  drains->height = height;
  drains->cap = cap;
}

void refill(Obj pourer) {
  if (const Ref<Drains> drains = pourer->get<Drains>()) drains->refill();
}

void drainsInto(Obj pourer, Obj layer) {
  if (const Ref<Drains> drains = pourer->get<Drains>()) drains->follows = layer;
}

Obj iceBag(Obj parent, Landing landing, const Pose& pose) {
  const Obj bag = sprite(parent, art::kitchen::iceBag, ordered(pose, kToolOrder));
  sprite(bag, art::kitchen::iceCubes);
  sprite(bag, art::kitchen::iceCrushed, {.alpha = 0});
  aim(stream(bag, {0.15F, 1.3F}, {Flow::chunks, rgb(0xf2fbff)}), std::move(landing));
  shadow(bag, -1.33F, 2.6F);
  box(bag, {2.3F, 2.7F}, {}, Starts::off);
  return bag;
}

}  // namespace scenes::props
