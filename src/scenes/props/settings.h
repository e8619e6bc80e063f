// The object "SettingPanel", through which a scene's components reach the shared sounds. It also carries a
// SwitchSceneCS, for buttons that leave the scene.
#pragma once

#include "game/frame/settings_manager.h"
#include "scenes/props/screen_buttons.h"
#include "scenes/stage.h"

namespace scenes::props {

// The sounds alone, with nothing to see.
Ref<SettingsManager> soundFacade();
// The sounds, and a gear that brings down the switches, sliders and toggles.
Ref<SettingsManager> settingsPanel(Vec2 gearAt = kTopRight);

}  // namespace scenes::props
