/*
 * Keeps the button's face and the stored choice in step, with 1 stored for off.
 */
#include "game/frame/sound_switch.h"

namespace game {
namespace {

constexpr std::string_view kSoundOffKey = "bgsound";

}  // namespace

bool SoundSwitcher::isStoredOff() {
  return prefs().getInt(kSoundOffKey) == 1;
}

void SoundSwitcher::storeOff(bool off) {
  prefs().setInt(kSoundOffKey, off ? 1 : 0);
}

void SoundSwitcher::attach(Obj button) {
  button_ = button;
  isSound = isStoredOff();
  showFace();
}

void SoundSwitcher::flip() {
  isSound = !isSound;
  // Flips the copy read by `attach`, which must come first because `showFace` needs the button.
  storeOff(isSound);
  showFace();
}

void SoundSwitcher::showFace() const {
  button_->setSprite(isSound ? SoundOff : SoundOn);
}

}  // namespace game
