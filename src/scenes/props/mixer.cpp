/*
 * Builds the mixer as one group of pictures, with the mixture, topping, layers and beaters ordered
 * above the bowl's back. Everything is set up once and handed back as handles. Nothing here runs
 * each frame, so fading a layer in, spinning a beater or turning the lever is left to whoever
 * holds the Mixer. The buttons, lever and pour spot begin with their shapes off, to be switched on
 * when a step needs them.
 */
#include "scenes/props/mixer.h"

#include <array>
#include <string>

#include "art/kitchen.h"
#include "scenes/props/counter.h"
#include "scenes/props/effects.h"

namespace scenes::props {
namespace {

constexpr Vec2 kRim{0, 2.05F};       // the middle of the bowl's rim, over the seat
constexpr float kButtonsY = -0.29F;  // on the base's panel, either side of the bowl's foot
constexpr std::array<float, MixerLook::kMostButtons> kButtonsX{-2.05F, -1.3F, 1.3F, 2.05F};
constexpr float kButtonSize = 0.8F;
constexpr Vec2 kHinge{2.55F, -0.4F};
constexpr float kLayerDrop = 0.12F;  // each layer lies a little under the rim

}  // namespace

Vec2 mixerMouth() {
  return kRim;
}

Mixer mixer(Obj parent, const MixerLook& look, const Pose& pose) {
  const Obj machine = group(parent, ordered(pose, kApplianceOrder));
  // The children that steps name come first.
  sprite(machine, art::kitchen::mixerMix,
         {.name = "mixture",
          .at = kRim - Vec2{0, kLayerDrop},
          .scale = 0,
          .color = look.mixture,
          .lift = kVesselOrder - kApplianceOrder + 1});
  // Mixer::Part counts on this order: mixture is child 0, topping 1 and powderCollider 2. A child
  // made ahead of them would shift all three.
  sprite(machine, art::kitchen::mixerLayer,
         {.name = "topping",
          .at = kRim - Vec2{0, kLayerDrop * 0.5F},
          .scale = {0.9F, 0.8F},
          .color = look.topping,
          .alpha = 0,
          .lift = kVesselOrder - kApplianceOrder + 3});
  // Centred at y 2.45 and 1.4 high, it reaches from 1.75, just inside the bowl, up to 3.15.
  box(group(machine, {.name = "powderCollider", .at = kRim + Vec2{0, 0.4F}}), {3, 1.4F}, {}, Starts::off);

  sprite(machine, art::kitchen::mixerBody, {.at = {0, 0.9F}});
  const Obj bowl = sprite(machine, art::kitchen::mixerBowlBack,
                          {.name = "mixerBowl", .at = kRim, .lift = kVesselOrder - kApplianceOrder});
  sprite(machine, art::kitchen::mixerBowlFront,
         {.at = kRim, .lift = kVesselOrder - kApplianceOrder + kVesselDepth + 2});

  Mixer made{.machine = machine, .bowl = bowl};
  // With the lever there is one layer, from layers[0], whatever `buttons` says. Otherwise
  // `buttons` must not exceed kMostButtons, since look.layers is indexed without wrapping.
  const int layers = look.handle ? 1 : look.buttons;
  for (int i = 0; i < layers; ++i) {
    // The lift alternates between two values, so a layer never shares its order with the one
    // before it.
    made.layers.push_back(sprite(machine, art::kitchen::mixerLayer,
                                 {.name = "layer" + std::to_string(i + 1),
                                  .at = kRim - Vec2{0, kLayerDrop},
                                  .color = look.layers[i],
                                  .alpha = 0,
                                  .lift = kVesselOrder - kApplianceOrder + 2 + (i % 2)}));
    made.splashes.push_back(splashes(machine, look.layers[i], 2.6F,
                                     {.name = "splashes" + std::to_string(i + 1),
                                      .at = kRim,
                                      .lift = kVesselOrder - kApplianceOrder + kVesselDepth + 3}));
  }
  for (const float x : {-0.42F, 0.42F}) {
    made.beaters.push_back(
        sprite(machine, art::kitchen::mixerBeater, {.at = {x, 2.56F}, .lift = kVesselOrder - kApplianceOrder + 2}));
  }

  // Fewer buttons take the places nearest the bowl.
  const int skipped = (MixerLook::kMostButtons - look.buttons) / 2;
  // With two buttons, skipped is (4 - 2) / 2 = 1, so they stand at -1.3 and 1.3, yet still use the
  // first two pictures.
  for (int i = 0; i < look.buttons; ++i) {
    const Obj button = sprite(machine, art::kitchen::mixerButton[i % MixerLook::kMostButtons],
                              {.name = "btn" + std::to_string(i + 1),
                               .at = {kButtonsX[(i + skipped) % MixerLook::kMostButtons], kButtonsY},
                               .scale = kButtonSize,
                               .lift = 2});
    circle(button, 0.55F, {}, Starts::off);
    made.buttons.push_back(button);
  }
  if (look.handle) {
    made.handle = sprite(machine, art::kitchen::mixerHandle, {.name = "handle", .at = kHinge, .lift = -1});
    box(made.handle, {1.2F, 1.8F}, {0.5F, 0.8F}, Starts::off);
  }
  return made;
}

}  // namespace scenes::props
