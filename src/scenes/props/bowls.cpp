/*
 * Builds bowls by adding children in a fixed order, and describes where something poured should
 * land in them. The mixing bowl separates its layers by lift, while the glass bowls add the front
 * after the contents.
 */
#include "scenes/props/bowls.h"

#include "art/kitchen.h"
#include "scenes/props/counter.h"

namespace scenes::props {

Obj mixingBowl(Obj parent, const std::vector<Filling>& fillings, const Flow& flow, const Pose& pose) {
  const Obj bowl = sprite(parent, art::kitchen::bowlBack, ordered(pose, kVesselOrder));
  for (const Filling& filling : fillings) {
    sprite(bowl, filling.picture, {.color = filling.color, .alpha = filling.alpha, .lift = 1});
  }
  sprite(bowl, art::kitchen::bowlFront, {.lift = kVesselDepth});
  // One step above the front, so that the liquid draws over the rim it leaves by.
  stream(bowl, {1.95F, 0.8F}, flow)->object()->setLift(kVesselDepth + 1);
  shadow(bowl, -1.46F, 3.5F);
  // Centred at 0.4 and 3.7 high, the box reaches from -1.45, about the shadow's height, up to
  // 2.25.
  box(bowl, {4.2F, 3.7F}, {0, 0.4F}, Starts::off);
  return bowl;
}

// Looks the stream up by name, so it works however many fillings there are, but only for a bowl
// made by mixingBowl.
Ref<ParticleSystem> streamOf(Obj mixingBowl) {
  return mixingBowl->find("stream")->get<ParticleSystem>();
}

Landing intoBowl(Obj mixingBowl) {
  return {.targets = {mixingBowl}, .at = {0, 0.72F}, .width = 1.8F, .clearance = 1.6F, .needsContact = true};
}

Obj glassBowl(Obj parent, Sprite contents, const Pose& pose) {
  const Obj bowl = sprite(parent, art::kitchen::glassBowlBack, ordered(pose, kApplianceOrder));
  heapsUp(sprite(bowl, contents, {.alpha = 0}), {0, -0.9F});
  sprite(bowl, art::kitchen::glassBowlFront);
  shadow(bowl, -1.14F, 2.6F);
  box(bowl, {3.3F, 3.2F}, {0, 0.45F}, Starts::off);
  return bowl;
}

Obj glassBowlOfCreams(Obj parent, Sprite first, Sprite second, const Pose& pose) {
  const Obj bowl = sprite(parent, art::kitchen::glassBowlBack, ordered(pose, kApplianceOrder));
  // Both creams heap up from the same point, and the second is added later.
  for (const Sprite cream : {first, second}) heapsUp(sprite(bowl, cream, {.alpha = 0}), {0, -0.9F});
  sprite(bowl, art::kitchen::glassBowlFront);
  shadow(bowl, -1.14F, 2.6F);
  box(bowl, {3.3F, 3.2F}, {0, 0.45F}, Starts::off);
  return bowl;
}

Landing intoGlassBowl(Obj glassBowl) {
  return {.targets = {glassBowl}, .at = {0, -0.15F}, .width = 0.6F, .clearance = 2.45F, .needsContact = true};
}

}  // namespace scenes::props
