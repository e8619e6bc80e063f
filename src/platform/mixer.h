// The loudspeaker. The engine decides what sounds and for how long; the mixer follows its list of voices, gliding over
// every start, stop and change of volume so that nothing clicks. Without a sound device it does nothing.
//
// A scene's sounds are read and decoded on other threads once its first frame is drawn, while it plays on. The music
// and other long sounds stay compressed, and are decoded as they play.
//
//   mixer.preload(world.manifest().sounds);   // when a scene has opened, and its pictures are loaded
//   mixer.follow(world.voices());             // every frame
#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "engine/audio.h"
#include "platform/voice_blender.h"

namespace platform {

class Mixer {
 public:
  // `folder` holds the rendered sounds: share/tiny-whisk/sound. SDL must outlive the mixer.
  explicit Mixer(std::filesystem::path folder);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  bool hasDevice() const { return open_; }

  // Forgets all other sounds, and starts to read and decode these on other threads.
  void preload(const std::set<engine::AudioClip>& wanted);
  // Waits for that. No frame need: a voice joins in as soon as its sound is there.
  void finishLoading();
  bool isLoading() const { return loading_.valid(); }

  // An empty list silences the game, as when it goes to the background; voices that return carry on where they are.
  void follow(const std::vector<engine::Voice>& voices);

 private:
  using Library = std::map<engine::AudioClip, std::shared_ptr<const Recording>>;
  using Clock = std::chrono::steady_clock;

  void startLoading(const std::set<engine::AudioClip>& clips);
  static void fill(void* mixer, std::uint8_t* stream, int bytes);

  std::filesystem::path folder_;
  std::uint32_t device_ = 0;  // SDL's, while open
  bool open_ = false;
  Library library_;  // a sound that could not be read stays here as null, so that it is tried and reported once
  std::future<Library> loading_;
  Clock::time_point loadingSince_;
  std::mutex blending_;  // the device asks for samples on a thread of its own
  VoiceBlender blender_;
};

}  // namespace platform
