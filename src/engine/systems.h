// The engine's working parts, which the world owns and game code never sees.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/contacts.h"
#include "engine/painter.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/tweens.h"

namespace engine {

class AudioSource;
class ClipPlayer;
class ParticleSystem;

// Times given as floats are a hair off; without this, half of all waits would last a frame too long.
inline constexpr double kTimeSlack = 1e-5;

struct Systems {
  explicit Systems(std::uint64_t seed) : effectsRandom(~seed) {}

  Scheduler scheduler;
  Tweens tweens;
  Contacts contacts;
  Painter painter;
  // The live components of these kinds; each enters when enabled and leaves when disabled.
  std::vector<ClipPlayer*> clipPlayers;
  std::vector<ParticleSystem*> particleSystems;
  std::vector<AudioSource*> audioSources;
  // For particles and shakes, so that a change of looks never changes the game.
  Random effectsRandom;
  std::uint64_t voicesStarted = 0;
};

}  // namespace engine
