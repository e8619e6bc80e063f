// Small components that only scene data uses.
#pragma once

#include <string_view>

#include "game/prelude.h"

namespace game {

// A shower of flowers, on an object that outlives every scene.
class FlowerParticle final : public Component {
 public:
  // Some dishes carry this tag too, so the flowers must wake before any scene does.
  static constexpr std::string_view kTag = "Respawn";

  List<Ref<ParticleSystem>> FlowerP;

  void PlayFlowerParticle();

  void onWake() override;
};

// Draws its object's particles on the particle layer.
class SortingLayerOrder final : public Component {
 public:
  void onStart() override { object()->setLayer(Layer::particle); }
};

// Zooms the camera out for an upright screen, and further for a very tall one. Landscape scenes do without it: it would
// uncover what they park beside the stage.
class AutoResolution final : public Component {
 public:
  void onStart() override;
};

}  // namespace game
