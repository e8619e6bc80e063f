// Baking: a hold with a catch. While the button is held the bar fills slowly and the heat climbs fast; while it is not,
// the heat sinks. Too much heat burns the dish, and a panel offers to try again or to skip.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game/recipe/hold.h"
#include "game/recipe/recipe_level.h"

namespace game {

class OvenBake {
 public:
  // The heat is the pointer's local x. The gauge's picture has to match these marks.
  static constexpr float kCold = -2.1F;
  static constexpr float kHoldBelow = -1;
  static constexpr float kReleaseFrom = 0.4F;
  static constexpr float kBurnFrom = 1.17F;

  enum class Outcome : std::uint8_t { none, baked, burnt };

  explicit OvenBake(RecipeLevel& level) : level_(level) {}

  Obj Oven;
  Obj OvenDoor;
  Obj btnOven;
  Obj barOven;  // the gauge
  Obj pointer;
  Obj releaseText;
  Obj holdText;  // switched from the level's first frame on, so it belongs under the hidden gauge
  Obj burntPanel;
  Ref<AudioSource> OvenSound;
  Ref<ParticleSystem> OvenParticle;
  bool isOvenWorking = false;
  bool smokeLingers = false;  // the oven's particles go on between holds
  bool isBaked = false;       // the heat does not sink: while the button is held, and once the bake is over
  // How far the open door reaches down, as its y scale about the hinge. A short one lies forward on the counter at the
  // oven's foot, clear of the tray beside it.
  float openDoorScale = -0.7F;
  // How long the tray takes to slide to its place in the oven and take its size there. The door shuts a little after,
  // so that a tray set in quickly is seen standing still in the open oven before it is shut in.
  std::optional<float> setInSeconds;

  void setDoorOpen(bool open) const;
  // The tray goes in, shrinking to `scale`, and the door shuts behind it.
  Routine takeIn(Obj tray, Vec3 place, float scale, std::function<void()> onShut = {});
  void offerButton() const;
  void press();
  void release();

  // One frame is `heat`, then whatever its outcome asks for, then `cool`.
  Outcome heat();
  void cool() const;
  // Baked or burnt, the oven stops.
  void end();
  void startOver() const;

 private:
  Hold hold();
  float addHeat(float amount) const;

  RecipeLevel& level_;
};

}  // namespace game
