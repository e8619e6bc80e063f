/*
 * Blinking runs as an endless routine that keeps the lids hidden between blinks. Enabling the
 * object and CloseEye both stop the running routines first; OpenEye starts a new one that finishes
 * the opening and then goes on blinking.
 */
#include "game/frame/eyes.h"

#include "game/frame/extension_methods.h"
#include "game/frame/stored_values.h"

namespace game {
namespace {

enum Lids { kLowered, kHalfClosed, kClosed };

}  // namespace

void EyeBlinkControl::onStart() {
  if (isEyeChange) {
    const int grade = storedGrade(kVariantCount);
    // A grade that lacks a place, a body picture or lid frames falls back to variant 0.
    myId = hasVariant(grade) ? grade : 0;
  }
  InitEyeSetup(myId);
  setDrawn(false);
}

void EyeBlinkControl::onEnable() {
  if (!isScriptControl) return;
  stopRoutines();
  start(blink());
}

void EyeBlinkControl::onDisable() {
  if (!isScriptControl) return;
  setDrawn(false);
  stopRoutines();
}

void EyeBlinkControl::CloseEye() {
  // Without this the running blink would soon change the frame and hide the lids again.
  stopRoutines();
  setDrawn(true);
  showFrame(kClosed);
  isEyeClose = true;
}

void EyeBlinkControl::OpenEye() {
  isEyeClose = false;
  start(reopen());
}

void EyeBlinkControl::InitEyeSetup(int Id) {
  SetSprite(Id);
  SetPosition(Id);
  if (isBodyChange) SetBodySprite(Id);
}

void EyeBlinkControl::SetBodySprite(int n) {
  if (!bodySprs.empty()) ExtensionMethods::SetSprite(body, bodySprs[n], kPixelsPerUnit, true);
}

bool EyeBlinkControl::hasVariant(int variant) const {
  // An empty list counts as served, because the setup then leaves place or body alone. Frames are
  // always required.
  const bool hasPlace = myPos.empty() || myPos.hasIndex(variant);
  const bool hasBody = !isBodyChange || bodySprs.empty() || bodySprs.hasIndex(variant);
  return hasPlace && hasBody && !framesOf(variant).empty();
}

Routine EyeBlinkControl::blink() {
  while (true) {
    // After a pause of 2 to 3 seconds, a blink takes 0.4 s up to the opening and 0.15 s for it.
    co_await seconds(rng().between(2, 3));
    setDrawn(true);
    showFrame(kLowered);
    co_await seconds(0.1F);
    showFrame(kHalfClosed);
    co_await seconds(0.1F);
    showFrame(kClosed);
    co_await seconds(0.2F);
    co_await open();
  }
}

Routine EyeBlinkControl::reopen() {
  co_await open();
  co_await blink();
}

Routine EyeBlinkControl::open() {
  showFrame(kHalfClosed);
  co_await seconds(0.1F);
  showFrame(kLowered);
  co_await seconds(0.05F);
  setDrawn(false);
}

Routine EyeClose::CloseEye() {
  while (true) {
    co_await seconds(rng().between(1.5F, 2));
    closeEye->show();
    co_await seconds(rng().between(0.2F, 0.3F));
    closeEye->hide();
  }
}

}  // namespace game
