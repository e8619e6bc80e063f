/*
 * Clicks first, then reloads the present scene at once or loads a named one after 0.3 s.
 */
#include "game/frame/switch_scene.h"

namespace game {

void SwitchSceneCS::LoadCurrentScene() {
  click();
  loadScene(sceneName());
}

void SwitchSceneCS::LoadLevel(const std::string& str) {
  click();
  levelName = str;
  after(0.3F, &SwitchSceneCS::LoadScene);
}

void SwitchSceneCS::click() const {
  if (settingMngr) settingMngr->BtnClickSnd();
}

}  // namespace game
