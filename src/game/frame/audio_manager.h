// The music and the shared sound effects, on an object that outlives every scene. The music switch is the screens'
// stored sound switch, so that it comes back as stored; the effects switch holds for the whole run, and each run starts
// with the effects on. Other components reach it through SettingsManager.
#pragma once

#include <string_view>

#include "game/prelude.h"

namespace game {

class AudioManager final : public Component {
 public:
  // Marks the audio object, and nothing else.
  static constexpr std::string_view kTag = "Audio";

  Ref<AudioSource> bgmSrc;
  Ref<AudioSource> btnClickSrc;
  Ref<AudioSource> settingClickSrc;
  Ref<AudioSource> revealSrc;
  Ref<AudioSource> dropSrc;
  Ref<AudioSource> fireSrc;
  Ref<AudioSource> levelFinishSrc;
  Ref<AudioSource> particleSrc1;
  Ref<AudioSource> particleSrc2;
  Ref<AudioSource> specialSrc1;
  Ref<AudioSource> specialSrc2;
  // These four follow the effects switch, but keep their own volume.
  Ref<AudioSource> starSrc;
  Ref<AudioSource> burstSrc;
  Ref<AudioSource> jumpSrc;
  Ref<AudioSource> slideSrc;
  List<AudioClip> BGMClips;
  List<AudioClip> clips;
  List<AudioClip> particleClips;
  int curBGMId = 0;
  float BGMvolume = 0;
  float soundVolume = 0;

  // Each flips its switch unless n is 0, applies it to the sources and returns it.
  bool BGMControl(int n);
  bool SoundControl(int n);
  // These apply the volumes.
  void BGMVolumeControl();
  void SoundVolumeControl();
  void VolumeControl();

  // Does nothing if that track is the current one, even while it is paused.
  void ChangeBGM(int n);
  void PlayBGM() { bgmSrc->play(); }
  void PauseBGM() { bgmSrc->pause(); }
  // These overlap whatever is sounding.
  void PlayAtOnce(int n) { specialSrc1->playOnce(clips[n]); }
  void PlayAtOnce1(int n) { specialSrc2->playOnce(clips[n]); }
  void PlayBtnClickSnd(int n);
  // These cut the particle sound before them.
  void PlayParticle1Snd(int n);
  void PlayParticle2Snd(int n);
  // Stops the click, the level's end, the particle sounds and the one-shots.
  void StopSounds();

  void onWake() override;
  void onStart() override;

 private:
  List<Ref<AudioSource>> adjustableEffects() const;

  bool isBGMPlaying = false;
  bool isSoundPlaying = false;
};

}  // namespace game
