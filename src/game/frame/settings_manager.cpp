/*
 * Connects a scene's panel with the audio manager and the stored preferences. Shortly after the
 * start it looks the manager up by tag, brings the button faces up to date and raises
 * `audioManagerFound`. From then on, sounds, switches and volumes are passed to the manager, while
 * sliders and toggles also write to the preferences. Opening and closing share one handler, which
 * locks the gear until its timer runs out.
 */
#include "game/frame/settings_manager.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view kMusicVolumeKey = "BGMVolume";
constexpr std::string_view kSoundVolumeKey = "SoundVolume";
constexpr std::string_view kVibrateKey = "Vibrate";
constexpr std::string_view kTutorialKey = "MiniTutor";

constexpr float kAudioSearchDelay = 0.3F;
constexpr float kGearDegreesPerFrame = 5;

// Indexes into `btnSprs`, so the order here must match the order in which the scene fills that
// list.
enum Face { kMusicOn, kMusicOff, kSoundOn, kSoundOff };

float storedVolume(std::string_view key) {
  // A missing value reads as full volume; a stored 1.7 becomes 1, and -0.2 becomes 0.
  return std::clamp(prefs().getFloat(key, 1), 0.F, 1.F);
}

}  // namespace

float SettingsManager::storedMusicVolume() {
  return storedVolume(kMusicVolumeKey);
}

float SettingsManager::storedSoundVolume() {
  return storedVolume(kSoundVolumeKey);
}

void SettingsManager::onStart() {
  Instance = this;
  if (btnsMask) btnsMask->hide();
  after(kAudioSearchDelay, &SettingsManager::GetAudioManager);
}

void SettingsManager::GetAudioManager() {
  const List<Obj> found = world().findTagged(AudioManager::kTag);
  // Without a manager the event is not raised either, and there is no second search.
  if (found.empty()) return;
  audioMngr = found[0]->get<AudioManager>();
  // 0 shows the current state without flipping it. The event comes last, so its listeners find
  // `audioMngr` set and the faces right.
  BGMControl(0);
  SoundControl(0);
  audioManagerFound();
}

void SettingsManager::playSource(Ref<AudioSource> AudioManager::*source) {
  if (audioMngr) ((*audioMngr).*source)->play();
}

void SettingsManager::StopFire() {
  if (audioMngr) audioMngr->fireSrc->stop();
}

void SettingsManager::SettingsControl() {
  // The gear stays disabled for the whole slide, so a second press cannot start the opposite slide
  // while these timers are pending.
  settingsBtn->disable<Button>();
  isRotating = true;
  if (isSettingsOpen) {
    btns->get<Animator>()->play(kSlideOut);
    // The mask goes only when the group has slid out, but on opening it is there from the first
    // moment.
    after(kSlideTime, &SettingsManager::HideMask);
    rotSpeed = kGearDegreesPerFrame;
  } else {
    btnsMask->show();
    btns->get<Animator>()->play(kSlideIn);
    rotSpeed = -kGearDegreesPerFrame;
    // A screen's sound switch may have changed the music since.
    BGMControl(0);
  }
  isSettingsOpen = !isSettingsOpen;
  after(kSlideTime, &SettingsManager::EnableSettingsBtn);
  SettingBtnClickSnd();
}

void SettingsManager::onFrame() {
  if (isRotating) settingsBtn->setAngle(settingsBtn->angle() + rotSpeed);
}

void SettingsManager::EnableSettingsBtn() {
  settingsBtn->enable<Button>();
  isRotating = false;
}

void SettingsManager::HideMask() {
  btnsMask->hide();
}

void SettingsManager::BGMControl(int n) {
  if (!audioMngr) return;
  // The click is started before the switch flips. The calls with 0 that only refresh the face stay
  // silent.
  if (n == 1) BtnClickSnd();
  const bool on = audioMngr->BGMControl(n);
  if (bgmBtn) bgmBtn->setSprite(btnSprs[on ? kMusicOn : kMusicOff]);
}

void SettingsManager::SoundControl(int n) {
  if (!audioMngr) return;
  if (n == 1) BtnClickSnd();
  const bool on = audioMngr->SoundControl(n);
  if (soundBtn) soundBtn->setSprite(btnSprs[on ? kSoundOn : kSoundOff]);
}

void SettingsManager::BGMVolumeControl() {
  // Stored before the manager is checked, so a change made without one is still kept for later.
  prefs().setFloat(kMusicVolumeKey, BGMSlider->value());
  if (!audioMngr) return;
  audioMngr->BGMvolume = BGMSlider->value();
  audioMngr->BGMVolumeControl();
}

void SettingsManager::SoundVolumeControl() {
  prefs().setFloat(kSoundVolumeKey, soundSlider->value());
  if (!audioMngr) return;
  audioMngr->soundVolume = soundSlider->value();
  audioMngr->SoundVolumeControl();
}

void SettingsManager::vibrateToggleControl() {
  prefs().setInt(kVibrateKey, VibrateToggle->isOn() ? 1 : 0);
}

void SettingsManager::TutorialToggleControl() {
  prefs().setInt(kTutorialKey, TutorialToggle->isOn() ? 1 : 0);
}

void SettingsManager::VolumeControl() {
  if (BGMSlider) BGMSlider->setValue(storedMusicVolume());
  if (soundSlider) soundSlider->setValue(storedSoundVolume());
  // A missing key counts as on, and any stored number but 1 as off. The two flags are refreshed
  // only here, not when a toggle is changed.
  isVibrate = prefs().getInt(kVibrateKey, 1) == 1;
  isTutorial = prefs().getInt(kTutorialKey, 1) == 1;
  if (VibrateToggle) VibrateToggle->setOn(isVibrate);
  if (TutorialToggle) TutorialToggle->setOn(isTutorial);
  if (!audioMngr) return;
  audioMngr->BGMvolume = storedMusicVolume();
  audioMngr->soundVolume = storedSoundVolume();
  audioMngr->VolumeControl();
}

void SettingsManager::GotoHome(int /*n*/) {
  loadScene("Home");
}

void SettingsManager::GotoMenu(int /*n*/) {
  loadScene("Shop");
}

void SettingsManager::GotoRestart() {
  loadScene(sceneName());
}

}  // namespace game
