// Changes the scene for a button, with a click. It sits on the settings panel's object.
#pragma once

#include <string>

#include "game/frame/settings_manager.h"
#include "game/prelude.h"

namespace game {

class SwitchSceneCS final : public Component {
 public:
  void LoadCurrentScene();
  // Loads the scene once the click has been heard. The last name given before then wins.
  void LoadLevel(const std::string& str);

  void onStart() override { settingMngr = object()->get<SettingsManager>(); }

 private:
  void click() const;
  void LoadScene() { loadScene(levelName); }

  Ref<SettingsManager> settingMngr;
  std::string levelName;
};

}  // namespace game
