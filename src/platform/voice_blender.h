// Adds voices up into one stream of samples. A voice's gain never jumps: it glides, within a hundredth of a second, to
// the volume that is asked for, and to nothing when the voice is paused or gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio.h"
#include "platform/recording.h"

namespace platform {

class VoiceBlender {
 public:
  // Gives a clip's recording, or null while there is none.
  using Lookup = std::function<std::shared_ptr<const Recording>(engine::AudioClip)>;

  void follow(const std::vector<engine::Voice>& voices, const Lookup& samplesOf);
  // Writes the next stretch of sound, left and right in turn.
  void fill(std::span<std::int16_t> output);

 private:
  struct Track {
    std::uint64_t voice = 0;
    std::shared_ptr<const Recording> recording;
    Recording::Reader samples;
    std::size_t cursor = 0;
    float gain = 0;
    float wantedGain = 0;
    bool loop = false;
    bool running = true;  // once it is not, it fades out and is dropped

    bool hasEnded() const { return cursor >= recording->size(); }
    bool isResting() const { return !running && gain == 0; }
    void addTo(std::span<float> sum);
  };

  std::vector<Track> tracks_;
  std::vector<float> sum_;
};

}  // namespace platform
