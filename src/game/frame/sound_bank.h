// A recipe scene's own voice: its named lines and noises, and the cheers for a job well done. The sources belong to the
// scene, so the switches and sliders of the settings do not reach them.
#pragma once

#include "game/prelude.h"

namespace game {

class SoundManager23 final : public Component {
 public:
  // The bank that woke last.
  static Ref<SoundManager23> Instance() { return instance; }
  // Both do nothing if the scene has no bank: `SoundManager23::play(&SoundManager23::mixSpeakSound)`.
  static void cheer();
  static void play(Ref<AudioSource> SoundManager23::*source);

  Ref<AudioSource> LiquadSound;
  Ref<AudioSource> DoorSound;
  Ref<AudioSource> OvenSound;
  Ref<AudioSource> ApplySound;
  Ref<AudioSource> SpeakingSound;  // plays the cheers
  Ref<AudioSource> OvenDoneSpeakSOund;
  Ref<AudioSource> mixSpeakSound;
  Ref<AudioSource> startSOund;
  Ref<AudioSource> cakeEatSpeaksSound;
  Ref<AudioSource> cakeEatSpeaksSound2;
  List<AudioClip> SpeakingSoundClips;

  // Plays any one of the cheers, cutting the one before. Without cheers it does nothing.
  void RandomSpeakingSound();

  void onWake() override { instance = this; }

 private:
  inline static Ref<SoundManager23> instance;
};

}  // namespace game
