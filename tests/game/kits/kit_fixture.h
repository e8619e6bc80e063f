// A world with the sound facade that the kits reach for, and things to drag about.
#pragma once

#include "game/frame/settings_manager.h"
#include "scenes/stage.h"
#include "support/world_test.h"

namespace scenes {

class KitTest : public WorldTest {
 protected:
  // Call inside world().build.
  static void addSettings() {
    group(kStage, {.name = std::string(SettingsManager::kObjectName)})->add<SettingsManager>();
  }
  // A thing a kit can show, hide and drag: an image with a canvas group.
  static Obj thing(std::string name, Vec2 at, bool hidden = false) {
    const Obj made = image(kStage, kSquare, {.name = std::move(name), .at = at, .hidden = hidden});
    made->add<CanvasGroup>();
    return made;
  }
  static float alphaOf(Obj obj) { return obj->get<CanvasGroup>()->alpha; }
};

}  // namespace scenes
