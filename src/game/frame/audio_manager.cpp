/*
 * Plays music and effects through fixed sources and applies the two switches and the volumes to
 * them. The music switch lives in the store of `SoundSwitcher` and is copied here, while the
 * effects switch is held in this object alone. Turning effects off mutes their sources without
 * stopping them.
 */
#include "game/frame/audio_manager.h"

#include "game/frame/persistence.h"
#include "game/frame/sound_switch.h"

namespace game {
namespace {

void playClip(Ref<AudioSource> source, AudioClip clip) {
  source->stop();
  source->clip = clip;
  source->play();
}

}  // namespace

void AudioManager::onWake() {
  persistIfOnlyOne(object(), kTag);
}

void AudioManager::onStart() {
  isBGMPlaying = !SoundSwitcher::isStoredOff();
  isSoundPlaying = true;
}

// The music switch is the screens' stored sound switch, which the exit panel applies by showing or hiding the music.
bool AudioManager::BGMControl(int n) {
  // Read again, since the store may have changed after the last call. With n at 0 this only
  // reports the switch.
  isBGMPlaying = !SoundSwitcher::isStoredOff();
  if (n != 0) {
    isBGMPlaying = !isBGMPlaying;
    SoundSwitcher::storeOff(!isBGMPlaying);
  }
  return isBGMPlaying;
}

bool AudioManager::SoundControl(int n) {
  // With n at 0 the current state is applied again.
  if (n != 0) isSoundPlaying = !isSoundPlaying;
  for (const auto source : adjustableEffects()) source->mute = !isSoundPlaying;
  for (const auto source : {starSrc, burstSrc, jumpSrc, slideSrc}) source->mute = !isSoundPlaying;
  return isSoundPlaying;
}

void AudioManager::BGMVolumeControl() {
  bgmSrc->volume = BGMvolume;
}

void AudioManager::SoundVolumeControl() {
  for (const auto source : adjustableEffects()) source->volume = soundVolume;
}

void AudioManager::VolumeControl() {
  BGMVolumeControl();
  SoundVolumeControl();
}

void AudioManager::ChangeBGM(int n) {
  // While `curBGMId` is still 0, asking for track 0 ends here and starts nothing.
  if (n == curBGMId) return;
  playClip(bgmSrc, BGMClips[n]);
  curBGMId = n;
}

void AudioManager::PlayBtnClickSnd(int n) {
  log::debug("Btn Click");
  btnClickSrc->playOnce(clips[n]);
}

void AudioManager::PlayParticle1Snd(int n) {
  playClip(particleSrc1, particleClips[n]);
}

void AudioManager::PlayParticle2Snd(int n) {
  playClip(particleSrc2, particleClips[n]);
}

void AudioManager::StopSounds() {
  for (const auto source : {btnClickSrc, levelFinishSrc, particleSrc1, particleSrc2, specialSrc1, specialSrc2}) {
    source->stop();
  }
}

List<Ref<AudioSource>> AudioManager::adjustableEffects() const {
  // A source listed here follows both the effects switch and `soundVolume`.
  return {btnClickSrc,    settingClickSrc, dropSrc,      revealSrc,   fireSrc,
          levelFinishSrc, particleSrc1,    particleSrc2, specialSrc1, specialSrc2};
}

}  // namespace game
