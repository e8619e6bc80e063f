/*
 * Keeps one panel across scenes and, each frame, checks the back key and matches the music to the
 * stored sound setting.
 */
#include "game/frame/exit_panel.h"

#include "game/frame/sound_switch.h"

namespace game {

void ExitPanel::onWake() {
  if (instance && instance.get() != this) {
    object()->destroy();
    return;
  }
  instance = this;
  object()->persist();
}

void ExitPanel::onFrame() {
  if (pointer().backPressed()) {
    const Obj dialog = object()->child(kDialogChild);
    dialog->show();
    // No moves the dialog away without hiding it, so it must also be moved back.
    dialog->setLocalPosition({});
  }
  object()->child(kMusicChild)->setActive(!SoundSwitcher::isStoredOff());
}

void ExitPanel::No() {
  object()->child(kDialogChild)->setLocalPosition(kOffScreen);
}

}  // namespace game
