/*
 * Keeps each source's list of voices: play and playOnce add to it, advance moves the positions on
 * and drops what has run out, and addVoicesTo hands out copies with the source's present volume.
 * ownVoice_ marks the voice that play replaces or resumes, while one-shots run beside it. Ids come
 * from a counter that the sources share.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/systems.h"
#include "engine/world.h"

namespace engine {

void AudioSource::play() {
  const bool resumes = std::ranges::any_of(
      voices_, [this](const Voice& voice) { return voice.id == ownVoice_ && voice.paused && voice.clip == clip; });
  // Wakes paused one-shots too, so `resumes` has to be worked out before this.
  for (Voice& voice : voices_) voice.paused = false;
  if (resumes) return;
  std::erase_if(voices_, [this](const Voice& voice) { return voice.id == ownVoice_; });
  if (!clip || !isLive()) return;
  ownVoice_ = ++world().systems().voicesStarted;
  voices_.push_back({.id = ownVoice_, .clip = clip, .loop = loop});
}

void AudioSource::keepPlaying() {
  if (!isPlaying()) play();
}

void AudioSource::playOnce(AudioClip shot) {
  if (shot && isLive()) voices_.push_back({.id = ++world().systems().voicesStarted, .clip = shot});
}

void AudioSource::pause() {
  for (Voice& voice : voices_) voice.paused = true;
}

void AudioSource::stop() {
  voices_.clear();
}

bool AudioSource::isPlaying() const {
  // False for an empty list, because all_of holds when there are no voices.
  return !std::ranges::all_of(voices_, &Voice::paused);
}

void AudioSource::onEnable() {
  world().systems().audioSources.push_back(this);
  if (playOnShow) keepPlaying();
}

void AudioSource::onDisable() {
  std::erase(world().systems().audioSources, this);
  stop();
}

void AudioSource::advance(double seconds) {
  for (Voice& voice : voices_) {
    if (!voice.paused) voice.position += seconds;
    // Subtracting keeps the overshoot: 2.1 s into a 2 s clip goes on at 0.1.
    if (voice.loop && voice.position >= voice.clip->seconds) voice.position -= voice.clip->seconds;
  }
  std::erase_if(voices_, [](const Voice& voice) { return !voice.loop && voice.position >= voice.clip->seconds; });
}

void AudioSource::addVoicesTo(std::vector<Voice>& voices) const {
  for (Voice voice : voices_) {
    voice.volume = mute ? 0 : std::clamp(volume, 0.F, 1.F);
    voice.isMusic = isMusic;
    voices.push_back(voice);
  }
}

}  // namespace engine
