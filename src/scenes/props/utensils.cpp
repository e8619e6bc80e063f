/*
 * Builds hand tools as a group with a picture as child 0 and a box shape that starts off, and
 * makes the clips that move them. The stirring clip moves only the picture, so the group can stay
 * under the finger. Dipping works on the drawn offset instead, once a frame, and leaves the pose
 * alone. The cracking clip finds the egg's parts by name, so those names must match the ones given
 * when the egg is built.
 */
#include "scenes/props/utensils.h"

#include <utility>
#include <vector>

#include "art/bakery.h"
#include "art/kitchen.h"
#include "game/recipe/idle_hand.h"
#include "scenes/props/counter.h"

namespace scenes::props {
namespace {

class Dip final : public Component {
 public:
  // The vessels it works in, each with the area its working end keeps to; the first one it is held against counts.
  std::vector<std::pair<Obj, Rect>> vessels;

  void onLateFrame() override {
    constexpr float kEasing = 0.3F;
    const Obj tool = object();
    Vec2 wanted;
    // The loop stops at the first enabled vessel that the held tool overlaps, so the order of the
    // dipInto calls decides between vessels that both touch it. If none matches, the wanted offset
    // stays zero and the tool eases back to its pose.
    for (const auto& [target, area] : vessels) {
      const Ref<Shape> vessel = target->get<Shape>();
      if (pointer().held() == tool && vessel->enabled() && vessel->outline().overlaps(tool->get<Shape>()->outline())) {
        const Vec2 at = (tool->position() - target->position()).xy();
        // The offset is the clamped place less the real one: with an area from -1 to 1 across and
        // the tool at 1.4, it is -0.4.
        wanted = Vec2{std::clamp(at.x, area.min.x, area.max.x), std::clamp(at.y, area.min.y, area.max.y)} - at;
        break;
      }
    }
    Vec3& offset = tool->flourish.position;
    // Each frame covers 30% of what is left, so 1 unit shrinks to 0.7 and then 0.49. The least
    // step of 0.01 lets it arrive instead of creeping for ever.
    offset = moveTowards(offset, wanted, std::max(0.01F, (offset - wanted).length() * kEasing));
  }
};

// The picture has to be the first child, since stirring takes child 0. The box takes the picture's
// offset but not its angle, so it stays square to the group.
Obj tool(Obj parent, Sprite picture, const Pose& pose, const Pose& picturePose, Vec2 size) {
  const Obj item = group(parent, ordered(pose, kToolOrder));
  sprite(item, picture, picturePose);
  box(item, size, picturePose.at.xy(), Starts::off);
  return item;
}

// The pose is taken by value because its angle is overwritten; an angle from the caller has no
// effect.
Obj mixer(Obj parent, Sprite picture, Pose pose) {
  pose.angle = -51;
  return tool(parent, picture, pose, {.at = {0, 1}}, {1.7F, 3.9F});
}

}  // namespace

Obj whisk(Obj parent, const Pose& pose) {
  return mixer(parent, art::kitchen::whisk, pose);
}

Obj handBlender(Obj parent, const Pose& pose) {
  return mixer(parent, art::kitchen::handBlender, pose);
}

Obj woodenSpoon(Obj parent, const Pose& pose) {
  return mixer(parent, art::bakery::spoon, pose);
}

void dipInto(Obj tool, Obj target, Rect area) {
  Ref<Dip> dip = tool->get<Dip>();
  // One Dip serves all the tool's vessels; a second would write to the same drawn offset.
  if (!dip) dip = tool->add<Dip>();
  dip->vessels.emplace_back(target, area);
}

Clip stirring(std::string name, Obj tool) {
  const Obj picture = tool->child(0);
  // The resting place is read once, when the clip is built, and the sway goes 0.14 to either side
  // of it. First and last keys are equal, so the loop has no jump.
  const Vec3 rest = picture->localPosition();
  const Vec3 sway{0.14F, 0};
  return Clip(std::move(name))
      .position(picture, {{0, rest - sway}, {0.2F, rest + sway}, {0.4F, rest - sway}})
      .angle(picture, {{0, -8}, {0.2F, 8}, {0.4F, -8}})
      .looping();
}

Obj stirArrow(Obj parent, Vec2 at) {
  const Obj arrow = group(parent, {.name = "arrow", .at = at, .layer = Layer::particle, .hidden = true});
  arrow->add<Hint>();
  const Obj picture = sprite(arrow, art::kitchen::stirArrow);
  animateOnShow(arrow, Clip("beckon").uniformScale(picture, {{0, 0.9F}, {0.45F, 1.05F}, {0.9F, 0.9F}}).looping());
  return arrow;
}

Obj knife(Obj parent, const Pose& pose) {
  return tool(parent, art::kitchen::knife, ordered(pose, 60), {.at = {0.1F, -0.35F}, .angle = 12}, {1.7F, 3.7F});
}

Obj hammer(Obj parent, const Pose& pose) {
  return tool(parent, art::kitchen::hammer, ordered(pose, kToolOrder + 2), {.at = {0.2F, 0}, .angle = 14}, {2.2F, 3});
}

Obj sieve(Obj parent, const Pose& pose) {
  return sprite(parent, art::kitchen::sieve, ordered(pose, kToolOrder - 2));
}

Obj egg(Obj parent, const Pose& pose) {
  const Obj item = tool(parent, art::kitchen::egg, pose, {.name = "whole"}, {1.8F, 2});
  sprite(item, art::kitchen::eggYolk, {.name = "yolk", .hidden = true});
  sprite(item, art::kitchen::eggTop, {.name = "top", .hidden = true});
  sprite(item, art::kitchen::eggBottom, {.name = "bottom", .hidden = true});
  shadow(item, -0.76F, 1.3F);
  return item;
}

Clip cracking(std::string name, Obj egg, Obj bowl, Obj yolkInBowl, float height) {
  constexpr float kKnock = 1;
  constexpr float kOpens = 1.25F;
  constexpr float kLands = 1.8F;
  const Obj whole = egg->find("whole");
  const Obj yolk = egg->find("yolk");

  // The yolk ends at 0.7 - height in the egg's space: for 2.9 that is -2.2, which leaves it 0.7
  // above the bowl's middle for an unscaled egg. The yolk in the bowl fades in over the last 0.08
  // seconds of the fall, to be there when the falling one goes.
  Clip clip(std::move(name));
  // A tween, not a key: the egg starts from wherever it met the bowl.
  clip.event(0.01F,
             [egg, bowl, height] {
               tween::moveTo(
                   egg, {.position = bowl->position() + Vec3{0.1F, height}, .time = 0.5F, .ease = Ease::easeOutSine});
             })
      .active(egg->find("shadow"), {{0, false}})
      .angle(whole, {{0, 0}, {0.5F, 90}})
      .position(whole, {{0.5F, {}}, {0.8F, {0, 0.35F}}, {kKnock, {0, -0.9F}, Ease::easeInQuad}, {kOpens, {}}})
      .sprite(whole, {{kKnock, art::kitchen::eggCracked}})
      .active(whole, {{kOpens, false}})
      .active(yolk, {{kOpens, true}, {kLands, false}})
      .position(yolk, {{kOpens, {}}, {kLands, {0, 0.7F - height}, Ease::easeInQuad}})
      .alpha(yolkInBowl, {{kLands - 0.08F, 0}, {kLands, 1}})
      .active(egg, {{2.2F, false}});
  // Both halves start at 90 degrees, where the whole egg was turned to, so the swap does not show.
  // The side then parts them: the top goes to x -0.5 and 50 degrees, the bottom to 0.5 and 130.
  for (const auto& [half, side] : {std::pair{egg->find("top"), -1.0F}, std::pair{egg->find("bottom"), 1.0F}}) {
    clip.active(half, {{kOpens, true}})
        .position(half, {{kOpens, {}}, {1.55F, {0.5F * side, 0.1F}, Ease::easeOutQuad}})
        .angle(half, {{kOpens, 90}, {1.55F, 90 + 40 * side, Ease::easeOutQuad}})
        .alpha(half, {{1.9F, 1}, {2.2F, 0}});
  }
  return clip;
}

}  // namespace scenes::props
