#include "platform/voice_blender.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kGlidePerSample = 100.F / kSampleRate;
// A voice that is first seen later than this joins in where it is by now; a younger one keeps its attack.
constexpr double kLateSeconds = 0.1;

// Leaves ordinary levels alone, and bends a pile-up of sounds towards full scale instead of cutting it off.
std::int16_t limited(float sample) {
  constexpr float kKnee = 24000;
  constexpr float kRoom = 32767 - kKnee;
  const float over = std::abs(sample) - kKnee;
  return static_cast<std::int16_t>(over <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(over / kRoom), sample));
}

}  // namespace

void VoiceBlender::follow(const std::vector<engine::Voice>& voices, const Lookup& samplesOf) {
  for (Track& track : tracks_) {
    track.running = false;
    track.wantedGain = 0;
  }
  for (const engine::Voice& voice : voices) {
    if (voice.paused) continue;
    const float volume = std::clamp(voice.volume, 0.F, 1.F);
    auto track = std::ranges::find(tracks_, voice.id, &Track::voice);
    if (track == tracks_.end()) {
      auto recording = samplesOf(voice.clip);
      if (!recording || recording->size() == 0) continue;
      const bool late = voice.position > kLateSeconds;
      const std::size_t cursor = late ? 2 * static_cast<std::size_t>(voice.position * kSampleRate) : 0;
      // Only a sound that does not loop is sure to begin in silence.
      track = tracks_.insert(track, {.voice = voice.id,
                                     .recording = recording,
                                     .samples = Recording::Reader(*recording),
                                     .cursor = voice.loop ? cursor % recording->size() : cursor,
                                     .gain = late || voice.loop ? 0 : volume});
    }
    track->running = true;
    track->wantedGain = volume;
    track->loop = voice.loop;
  }
  std::erase_if(tracks_, [](const Track& track) { return track.isResting() || (!track.running && track.hasEnded()); });
}

void VoiceBlender::fill(std::span<std::int16_t> output) {
  sum_.assign(output.size(), 0);
  for (Track& track : tracks_) track.addTo(sum_);
  std::ranges::transform(sum_, output.begin(), limited);
}

void VoiceBlender::Track::addTo(std::span<float> sum) {
  for (std::size_t i = 0; i + 1 < sum.size() && !isResting(); i += 2) {
    if (hasEnded()) {
      if (!loop) return;
      cursor = 0;
    }
    gain = std::clamp(wantedGain, gain - kGlidePerSample, gain + kGlidePerSample);
    sum[i] += gain * samples.at(cursor++);
    sum[i + 1] += gain * samples.at(cursor++);
  }
}

}  // namespace platform
