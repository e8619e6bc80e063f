/*
 * Starts the swing once on enabling, or on every frame if `isOnUpdate` is set.
 */
#include "game/frame/arrow_animate.h"

#include "game/frame/extension_methods.h"

namespace game {

void ArrowAnimate::onEnable() {
  if (isColorChange) {
    ExtensionMethods::SetColor(Arrow, ArrowColor);
    // `arrowSprs` needs at least two entries when `isColorChange` is set.
    ExtensionMethods::SetSprite(Arrow, arrowSprs[1], kPixelsPerUnit, true);
  }
  if (!isOnUpdate) swing();
}

void ArrowAnimate::onFrame() {
  if (isOnUpdate) swing();
}

void ArrowAnimate::swing() const {
  if (isAnimate && Arrow) ExtensionMethods::moveToLoop(Arrow, Arrow, moveToObj, AnimSpeed);
}

}  // namespace game
