// Sound. Whether a source is playing drives game logic, so the engine keeps that clock itself, from the clips'
// lengths; the platform only follows the list of voices (World::voices).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"

namespace engine {

// One sounding of a clip. The mixer starts ids that are new to it, and stops those that have left the list.
struct Voice {
  std::uint64_t id = 0;
  AudioClip clip;
  double position = 0;  // seconds into the clip
  float volume = 1;     // 0 while muted
  bool loop = false;
  bool paused = false;
  bool isMusic = false;
};

// Hiding the object stops its source, and a hidden source does not play.
class AudioSource final : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  bool mute = false;
  bool loop = false;
  bool playOnShow = false;
  bool isMusic = false;

  // Plays the clip from its beginning or, after a pause, from where it was.
  void play();
  // Plays it unless it is playing.
  void keepPlaying();
  // Plays another clip once, on top of whatever the source plays.
  void playOnce(AudioClip shot);
  void pause();
  void stop();
  bool isPlaying() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class World;

  void advance(double seconds);
  void addVoicesTo(std::vector<Voice>& voices) const;

  std::vector<Voice> voices_;
  std::uint64_t ownVoice_ = 0;
};

}  // namespace engine
