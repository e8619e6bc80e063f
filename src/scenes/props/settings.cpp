/*
 * Builds the object that holds a scene's SettingsManager, either bare or with a full panel. Both
 * ways go through manage, so the components are the same. The panel's builders make controls in
 * the box, store them in the manager's fields and send their events to its methods, while two
 * clips move the box in and out. Those clips need the manager's shade and controls group, so
 * settingsPanel sets these first.
 */
#include "scenes/props/settings.h"

#include "art/ui.h"
#include "game/frame/switch_scene.h"
#include "scenes/props/dialog.h"
#include "scenes/props/screen_buttons.h"

namespace scenes::props {
namespace {

constexpr float kRowStep = 122;
constexpr float kSwitchColumn = -330;
constexpr float kNavigationColumn = 335;
constexpr Vec3 kAboveStage{0, 700};

// Puts the manager and the scene switch on one object, so that whoever finds the object reaches
// both. VolumeControl is hooked to audioManagerFound at once, before any control exists.
Ref<SettingsManager> manage(Obj panel) {
  const Ref<SettingsManager> settings = panel->add<SettingsManager>();
  settings->audioManagerFound.add(settings, &SettingsManager::VolumeControl);
  panel->add<SwitchSceneCS>();
  return settings;
}

// The fill, 410 wide, leaves 15 free at each end of the 440 track, and the knob's travel of 390 is
// shorter still. The value is set to 1 before the caller adds its listener to onChange, so no
// listener of the manager is there yet to take this for a choice by the player.
Ref<Slider> volumeSlider(Obj box, std::string name, float y) {
  const Obj track = image(box, art::ui::sliderTrack, {.name = std::move(name), .at = {-20, y}, .size = {440, 56}});
  track->get<Image>()->reach = 30;
  const Ref<Slider> slider = track->add<Slider>();
  slider->fill = image(track, art::ui::sliderFill, {.size = {410, 28}})->get<Image>();
  slider->handle = image(track, art::ui::sliderKnob);
  slider->travel = 390;
  slider->setValue(1);
  return slider;
}

// The mark is a child of the face, so it takes on the face's scale and place and needs none of its
// own.
Ref<Toggle> toggle(Obj box, std::string name, Vec2 at) {
  constexpr float kSize = 1.4F;  // so that even the switch itself is as tall as a fingertip is wide
  const Obj face = image(box, art::ui::toggleOff, {.name = std::move(name), .at = at, .scale = kSize});
  face->get<Image>()->reach = 24;
  const Ref<Toggle> control = face->add<Toggle>();
  control->mark = image(face, art::ui::toggleOn);
  return control;
}

// Each row pairs a button with a slider at the same height, music at 122 and effects at 0. The
// manager is given the button's object but the slider itself, since it holds them in fields of
// different types.
void addVolumes(Obj box, Ref<SettingsManager> settings) {
  // The pictures go in by position alone, so this order must stay: music on, music off, effects
  // on, effects off.
  settings->btnSprs = {art::ui::buttonMusicOn, art::ui::buttonMusicOff, art::ui::buttonSoundOn,
                       art::ui::buttonSoundOff};
  const Ref<Button> music = button(box, art::ui::buttonMusicOn, {.name = "music", .at = {kSwitchColumn, kRowStep}});
  music->onClick.add(settings, &SettingsManager::BGMControl, 1);
  settings->bgmBtn = music->object();
  settings->BGMSlider = volumeSlider(box, "music volume", kRowStep);
  settings->BGMSlider->onChange.add(settings, &SettingsManager::BGMVolumeControl);

  const Ref<Button> effects = button(box, art::ui::buttonSoundOn, {.name = "effects", .at = {kSwitchColumn, 0}});
  effects->onClick.add(settings, &SettingsManager::SoundControl, 1);
  settings->soundBtn = effects->object();
  settings->soundSlider = volumeSlider(box, "effects volume", 0);
  settings->soundSlider->onChange.add(settings, &SettingsManager::SoundVolumeControl);
}

// Fills the third row, at -122, with two pairs of an icon and a toggle: the icons stand at -350
// and -30, their toggles at -180 and 130.
void addToggles(Obj box, Ref<SettingsManager> settings) {
  image(box, art::ui::iconVibrate, {.at = {kSwitchColumn - 20, -kRowStep}});
  settings->VibrateToggle = toggle(box, "vibration", {-180, -kRowStep});
  settings->VibrateToggle->onChange.add(settings, &SettingsManager::vibrateToggleControl);
  image(box, art::ui::hand, {.at = {-30, -kRowStep}, .scale = 0.58F});
  settings->TutorialToggle = toggle(box, "tutorial", {130, -kRowStep});
  settings->TutorialToggle->onChange.add(settings, &SettingsManager::TutorialToggleControl);
}

// A thin upright rule at 250 parts the settings from this column at 335, whose three buttons share
// the heights of the rows beside them.
void addNavigation(Obj box, Ref<SettingsManager> settings) {
  image(box, {}, {.name = "rule", .at = {250, 0}, .size = {4, 330}, .color = rgb(0xffd9e6)});
  button(box, art::ui::buttonHome, {.name = "to title", .at = {kNavigationColumn, kRowStep}})
      ->onClick.add(settings, &SettingsManager::GotoHome, 0);
  button(box, art::ui::buttonShop, {.name = "to shop", .at = {kNavigationColumn, 0}})
      ->onClick.add(settings, &SettingsManager::GotoMenu, 0);
  button(box, art::ui::buttonReplay, {.name = "restart", .at = {kNavigationColumn, -kRowStep}})
      ->onClick.add(settings, &SettingsManager::GotoRestart);
}

// The tick does what the gear does, so it is there only while the box rests and the gear can be pressed.
void addSlides(Ref<SettingsManager> settings, Obj box, Obj tick) {
  // The tick comes in at the manager's own slide time, not at a number of the clip's. The box
  // lands at 0.6, so the slide time must not be shorter than that if the tick is to wait for it.
  constexpr float kEnd = SettingsManager::kSlideTime;
  // The animator sits on the controls group, which stays active, because the clips switch the box
  // below it on and off.
  const Ref<Animator> slides = settings->btns->add<Animator>();
  slides->add(Clip(std::string(SettingsManager::kSlideIn))
                  .active(box, {{0, true}})
                  .alpha(settings->btnsMask, {{0, 0}, {0.3F, kShade.a}})
                  .position(box, {{0, kAboveStage}, {0.6F, {}, Ease::easeOutBack}})
                  .active(tick, {{0, false}, {kEnd, true}})
                  .uniformScale(tick, {{kEnd, 0.6F}, {kEnd + 0.2F, 1.2F, Ease::easeOutBack}}));
  // Undoes the slide in with the tick gone first. The box is switched off at 0.5, just as it has
  // left the stage, and the shade fades until 0.7, so it outlasts the box by 0.2.
  slides->add(Clip(std::string(SettingsManager::kSlideOut))
                  .active(tick, {{0, false}})
                  .position(box, {{0, {}}, {0.5F, kAboveStage, Ease::easeInBack}})
                  .alpha(settings->btnsMask, {{0.3F, kShade.a}, {0.7F, 0}})
                  .active(box, {{0.5F, false}}));
}

}  // namespace

// Carries the same object name as the panel, so a search by that name finds either one.
Ref<SettingsManager> soundFacade() {
  return manage(group(kStage, {.name = std::string(SettingsManager::kObjectName)}));
}

Ref<SettingsManager> settingsPanel(Vec2 gearAt) {
  const Obj panel = canvas(std::string(SettingsManager::kObjectName), Layer::panel);
  const Ref<SettingsManager> settings = manage(panel);
  settings->btnsMask = veil(panel, {.name = "shade", .color = kShade, .hidden = true});
  settings->btns = group(panel, {.name = "controls"});

  const Obj box = dialogBox(settings->btns, {900, 490}, "Settings");
  // The box starts hidden where it will rest; the slide in switches it on and moves it above the
  // stage in the same moment.
  box->hide();
  addVolumes(box, settings);
  addToggles(box, settings);
  addNavigation(box, settings);
  const Ref<Button> tick = button(box, art::ui::buttonTick, {.name = "done", .at = {0, -240}, .hidden = true});
  tick->onClick.add(settings, &SettingsManager::SettingsControl);
  addSlides(settings, box, tick->object());

  // The gear hangs on the panel, not in the controls group, so the slides leave it alone. It and
  // the tick call the same method, which makes either one open or close the box as the manager
  // decides.
  const Ref<Button> gear = topButton(panel, art::ui::buttonGear, {.name = "settings", .at = gearAt});
  gear->onClick.add(settings, &SettingsManager::SettingsControl);
  settings->settingsBtn = gear->object();
  return settings;
}

}  // namespace scenes::props
