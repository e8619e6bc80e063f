// The four panels for grown-ups: privacy, learn more, more games and the big ad. Every link to the store sits inside
// one of them, where a child does not hit it by chance. The scene needs a "SettingPanel".
#pragma once

#include <string_view>

#include "game/frame/panels.h"
#include "game/frame/switch_scene.h"
#include "scenes/stage.h"

namespace scenes {

struct GrownUpLinks {
  Ref<SwitchSceneCS> sceneSwitch;  // leads to the consent notice
  Callback rateUs;
  Callback moreGames;
  Callback closeBigAd;  // without one, it closes as the other panels do
};

Ref<PanelHandler> grownUpPanels(const GrownUpLinks& links);

// A small button in the top right corner, so many places to the left of the gear.
Ref<Button> cornerButton(Obj canvas, Sprite picture, std::string name, float place);

// Makes a button open the panel of that name, through a PanelHandler or a PanelControl.
template <class Opener>
void opens(Ref<Button> control, Ref<Opener> opener, std::string_view panel) {
  control->onClick.add([opener, panel] {
    SettingsManager::play(&SettingsManager::BtnClickSnd);
    opener->ShowPanel(panel);
  });
}

}  // namespace scenes
