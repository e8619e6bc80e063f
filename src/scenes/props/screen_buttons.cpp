/*
 * Makes the buttons of a screen's top row, all through topButton, which also declares them to the
 * layout rules as things to keep clear. The sound buttons share one builder: the version with no
 * switcher puts a LoneSoundSwitch on the canvas and passes it on as if it were the screen.
 */
#include "scenes/props/screen_buttons.h"

#include "art/ui.h"
#include "game/frame/settings_manager.h"
#include "scenes/props/staging.h"

namespace scenes::props {

Ref<Button> topButton(Obj canvas, Sprite picture, const Pose& pose) {
  const Ref<Button> made = button(canvas, picture, pose);
  declare(made->object(), StagingKind::topButton);
  return made;
}

Ref<Button> homeButton(Obj canvas, Callback goHome) {
  const Ref<Button> home = topButton(canvas, art::ui::buttonHome, {.name = "home", .at = kTopLeft});
  home->onClick.add(std::move(goHome));
  return home;
}

// The switch holds the music, as the settings panel's music switch does, and so it shows the same note.
Ref<Button> soundButton(Obj canvas, SoundSwitcher& switcher, Callback onClick, Vec2 at) {
  const Ref<Button> control = topButton(canvas, art::ui::buttonMusicOn, {.name = "sound", .at = at});
  control->onClick.add(std::move(onClick));
  switcher.SoundOn = art::ui::buttonMusicOn;
  switcher.SoundOff = art::ui::buttonMusicOff;
  switcher.attach(control->object());
  return control;
}

Ref<Button> soundButton(Obj canvas) {
  return soundButton(canvas, canvas->add<LoneSoundSwitch>());
}

// The sound is one more listener beside those that the button already has. Returning the button
// lets the call wrap the one that makes it.
Ref<Button> clicking(Ref<Button> control) {
  control->onClick.add([] { SettingsManager::play(&SettingsManager::BtnClickSnd); });
  return control;
}

}  // namespace scenes::props
