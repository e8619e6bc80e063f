// A scene's settings panel, and the way in to the shared sound effects. It sits on the object "SettingPanel"; a scene
// without a gear leaves the panel's fields empty and has only the sounds.
//
// It finds the audio manager 0.3 s after it starts. Until then, and without one, every sound call does nothing.
#pragma once

#include <string_view>

#include "game/frame/audio_manager.h"
#include "game/prelude.h"

namespace game {

class SettingsManager final : public Component {
 public:
  static constexpr std::string_view kObjectName = "SettingPanel";
  // The states of the animator on `btns`, and the time that the gear allows them.
  static constexpr std::string_view kSlideIn = "SettingsAnimIn";
  static constexpr std::string_view kSlideOut = "SettingsAnimOut";
  static constexpr float kSlideTime = 0.8F;

  // The panel that woke last.
  inline static Ref<SettingsManager> Instance;

  // Makes a sound call on the scene's panel, if there is one: `SettingsManager::play(&SettingsManager::PlayAtOnce, 2)`.
  template <class... Args>
  static void play(void (SettingsManager::*sound)(Args...), Args... args) {
    if (Instance) ((*Instance).*sound)(args...);
  }

  // From 0 to 1, whatever the store holds.
  static float storedMusicVolume();
  static float storedSoundVolume();

  Ref<AudioManager> audioMngr;
  Event audioManagerFound;

  Ref<Slider> BGMSlider;
  Ref<Slider> soundSlider;
  Ref<Toggle> VibrateToggle;
  Ref<Toggle> TutorialToggle;
  Obj settingsBtn;  // the gear
  Obj btnsMask;     // shown behind the open group
  Obj btns;         // the group
  Obj bgmBtn;
  Obj soundBtn;
  List<Sprite> btnSprs;  // music on, music off, sound on, sound off
  bool isVibrate = false;
  bool isTutorial = false;

  // The sounds.
  void BtnClickSnd() { playSource(&AudioManager::btnClickSrc); }
  void SettingBtnClickSnd() { playSource(&AudioManager::settingClickSrc); }
  void DropSnd() { playSource(&AudioManager::dropSrc); }
  void RevealSnd() { playSource(&AudioManager::revealSrc); }
  void LevelFinishSnd() { playSource(&AudioManager::levelFinishSrc); }
  void StarSnd() { playSource(&AudioManager::starSrc); }
  void BurstSnd() { playSource(&AudioManager::burstSrc); }
  void JumpSnd() { playSource(&AudioManager::jumpSrc); }
  void SlideSnd() { playSource(&AudioManager::slideSrc); }
  void FireSnd() { playSource(&AudioManager::fireSrc); }
  void StopFire();
  void PlayParticleSnd(int n) { forward(&AudioManager::PlayParticle1Snd, n); }
  void PlayAtOnce(int n) { forward(&AudioManager::PlayAtOnce, n); }
  void PlayAtOnce1(int n) { forward(&AudioManager::PlayAtOnce1, n); }
  void StopSounds() { forward(&AudioManager::StopSounds); }
  void PlayBGM() { forward(&AudioManager::PlayBGM); }
  void PauseBGM() { forward(&AudioManager::PauseBGM); }
  void ChangeBGM(int n) { forward(&AudioManager::ChangeBGM, n); }

  // The panel's controls.
  void SettingsControl();
  // Each flips its switch unless n is 0, and shows it. 1 also clicks.
  void BGMControl(int n);
  void SoundControl(int n);
  void BGMVolumeControl();
  void SoundVolumeControl();
  void vibrateToggleControl();
  void TutorialToggleControl();
  // Shows the stored settings, and applies the stored volumes.
  void VolumeControl();
  void GotoHome(int n);
  void GotoMenu(int n);
  void GotoRestart();
  // The panel has no pop-up of its own to close.
  void ClosePopup() {}

  void onWake() override { Instance = this; }
  void onStart() override;
  void onFrame() override;

 private:
  template <class... Args>
  void forward(void (AudioManager::*operation)(Args...), Args... args) {
    if (audioMngr) ((*audioMngr).*operation)(args...);
  }
  void playSource(Ref<AudioSource> AudioManager::*source);
  void GetAudioManager();
  void EnableSettingsBtn();
  void HideMask();

  float rotSpeed = 0;
  bool isSettingsOpen = false;
  bool isRotating = false;
};

}  // namespace game
