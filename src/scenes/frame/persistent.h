// The objects that are there from the first frame to the last, whichever scene the game starts in.
#pragma once

#include "game/frame/scene_utilities.h"
#include "scenes/stage.h"

namespace scenes {

// Indices of the audio manager's `clips`, for PlayAtOnce, and of its `particleClips`, for PlayParticleSnd.
enum OneShot { kPopShot, kDoorShot, kTypeShot, kUnlockShot, kDingShot, kOopsShot };
// The activity kits ask for some by number: the stove's sizzle is 4, the mixer's whirr 5, a screw turned home 10.
enum ParticleSound {
  kSparkleSound,
  kStarSound,
  kBurstSound,
  kPourSound,
  kSizzleSound,
  kWhiskSound,
  kStirSound,
  kRubSound,
  kShakeSound,
  kFizzSound,
  kScrewSound
};

void buildPersistent();

// The shower of flowers, for a scene to bind to one of its buttons.
Ref<FlowerParticle> flowerShower();

}  // namespace scenes
