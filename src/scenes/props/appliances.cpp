#include "scenes/props/appliances.h"

#include "art/effects.h"
#include "art/kitchen.h"
#include "game/recipe/juicer.h"
#include "scenes/props/counter.h"
#include "scenes/props/effects.h"

namespace scenes::props {
namespace {

// The jug's lid turns about its hinge, where the rules put it back.
constexpr Vec2 kLidHinge = game::Juicing::kLidRest.xy();

}  // namespace

Ref<ParticleSystem> bubbles(Obj jug) {
  return particles(jug,
                   {.sprites = {art::effects::bubble},
                    .rate = 30,
                    .loop = true,
                    .area = {1, 0.8F},
                    .spread = 30,
                    .life = {0.3F, 0.5F},
                    .speed = {1.4F, 2.2F},
                    .size = {0.3F, 0.65F}},
                   {.name = "bubbles", .at = {0, -0.8F}, .lift = 2});
}

namespace {

// A side door that the level opens with a scale of -0.7 would reach far past the stage's right edge. Swung wide it is
// seen nearly edge on, so it is drawn no wider than that, and its pose stays as the level set it; on its way shut it
// swings: the door is seen to narrow to its edge and then cover the fridge, or the reverse, over a moment.
class SwingsWide final : public Component {
 public:
  bool swings = false;  // otherwise it is open or shut at once

  void onLateFrame() override {
    constexpr float kOpenWidth = 0.32F;
    constexpr float kSwing = 4.5F;  // of the door's widths in a second
    Object& door = *object();
    const float pose = std::max(door.scale().x, -kOpenWidth);
    if (!swung_ || !swings) shown_ = pose;
    swung_ = true;
    const float step = kSwing * world().frameTime();
    shown_ = pose > shown_ ? std::min(pose, shown_ + step) : std::max(pose, shown_ - step);
    door.flourish.scale.x = shown_ - door.scale().x;
  }

 private:
  float shown_ = 0;
  bool swung_ = false;
};

}  // namespace

Juicer juicer(Obj parent, Color juice, const Pose& pose) {
  const Obj machine = sprite(parent, art::kitchen::juicerBase, ordered(pose, kApplianceOrder));
  const Obj jug = sprite(machine, art::kitchen::jugBack, {.at = {0, 2.2F}, .order = kVesselOrder});
  sprite(machine, art::kitchen::juicerButton, {.at = {0, -0.12F}});
  box(machine, {3, 4.8F}, {0, 1.1F}, Starts::off);

  sprite(jug, art::kitchen::jugLid, {.at = kLidHinge, .lift = kVesselDepth + 1});
  group(jug, {.name = "fruit", .lift = 1});
  sprite(jug, art::kitchen::jugPowder, {.alpha = 0, .lift = 1});
  sprite(jug, art::kitchen::jugWater, {.alpha = 0});
  sprite(jug, art::kitchen::jugSugar, {.alpha = 0, .lift = 1});
  sprite(jug, art::kitchen::jugIce, {.at = {0, -0.06F}, .alpha = 0, .lift = 1});
  sprite(jug, art::kitchen::jugJuice, {.color = juice, .alpha = 0, .lift = 1});
  sprite(jug, art::kitchen::jugFront, {.lift = kVesselDepth});
  box(jug, {2.6F, 3.6F}, {0, 0.3F}, Starts::off);
  return {machine, jug, bubbles(jug), stream(jug, {-1.15F, 1.02F}, {Flow::liquid, juice, 1.2F})};
}

Landing intoJug(Obj jug) {
  return {.targets = {jug}, .at = {0, -0.1F}, .width = 0.3F, .clearance = 2.6F, .needsContact = true};
}

Pitcher pitcher(Obj parent, const Pose& pose) {
  const Obj jug = sprite(parent, art::kitchen::pitcherBack, ordered(pose, kVesselOrder));
  const Obj contents = group(jug, {.name = "contents", .lift = 1});
  const Obj juice = sprite(jug, art::kitchen::pitcherJuice[0], {.alpha = 0, .lift = 1});
  sprite(jug, art::kitchen::pitcherFront, {.lift = kVesselDepth});
  shadow(jug, -1.68F, 3.3F);
  box(jug, {3, 3.4F}, {}, Starts::off);
  return {jug, contents, juice};
}

Fridge fridge(Obj parent, const Pose& pose, Fridge::Hinge hinge, bool swings) {
  constexpr float kHinge = 2.66F;
  constexpr float kTopHinge = 2.86F;
  constexpr float kTopDoorMiddle = -2.7F;  // under its hinge
  constexpr int kDoorOrder = 60;           // in front of any bowl
  const Obj cabinet = sprite(parent, art::kitchen::fridge, ordered(pose, kApplianceOrder));
  box(cabinet, {4.4F, 5.4F}, {0.4F, 0}, Starts::off);
  const bool onTop = hinge == Fridge::Hinge::top;
  const Obj door = onTop ? sprite(cabinet, art::kitchen::fridgeTopDoor, {.at = {0, kTopHinge}, .order = kDoorOrder})
                         : sprite(cabinet, art::kitchen::fridgeDoor, {.at = {kHinge, 0}, .order = kDoorOrder});
  if (!onTop) door->add<SwingsWide>()->swings = swings;
  const Obj button =
      sprite(door, art::kitchen::fridgeButton, {.at = onTop ? Vec2{0, kTopDoorMiddle} : Vec2{-kHinge, -0.2F}});
  box(button, {3.4F, 3.2F}, {}, Starts::off);
  return {cabinet, door, button, frost(cabinet, {5, 4.4F}, {.name = "frost", .order = kDoorOrder + 1})};
}

}  // namespace scenes::props
