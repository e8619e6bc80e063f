/*
 * Bakes by moving two values a frame at a time: the level's bar, which is progress, and the
 * pointer's local x, which is heat. heat() raises both while the oven works, and cool() lowers the
 * heat unless isBaked blocks it. press() and release() switch that flag, and end() sets it for
 * good measure when the bake stops.
 */
#include "game/recipe/oven.h"

#include <algorithm>

namespace game {
namespace {

// Per frame.
constexpr float kBaking = 0.0017F;
// From kCold, holding without a break shows the release text after about 84 frames and burns after
// about 109.
constexpr float kHeating = 0.03F;
constexpr float kCooling = 0.02F;

// From here on the bar still fills, but the pointer stays and no burn is reported.
constexpr float kHottest = 1.99F;
constexpr float kHeatAfterRetry = -2;

}  // namespace

Hold OvenBake::hold() {
  return {level_, isOvenWorking, btnOven, OvenSound, OvenParticle, {Oven}, smokeLingers};
}

void OvenBake::setDoorOpen(bool open) const {
  OvenDoor->setScale({1, open ? openDoorScale : 1, 0});
  level_.doorSound->play();
}

Routine OvenBake::takeIn(Obj tray, Vec3 place, float scale, std::function<void()> onShut) {
  RecipeLevel::drop(tray, Oven);
  level_.dragSound->play();
  if (setInSeconds) {
    slide(tray, place, *setInSeconds);
    resize(tray, {scale, scale, 0}, *setInSeconds);
  } else {
    slide(tray, place);
    resize(tray, {scale, scale, 0}, 0.7F);
  }
  // The wait is never under 0.7 s: a tray set in within 0.3 s still waits 0.7, one taking 1.2 s
  // waits 1.2.
  co_await seconds(std::max(setInSeconds.value_or(0), 0.7F));
  setDoorOpen(false);
  level_.celebrate();
  if (onShut) onShut();
  co_await seconds(0.5F);
}

void OvenBake::offerButton() const {
  level_.pointAt(btnOven, 1.1F, 0);
  level_.handIndi->setPosition(level_.handIndi->position() + Vec3{-0.4F, 0});
  offer(btnOven);
  holdText->show();
  barOven->show();
}

void OvenBake::press() {
  hold().press();
  rattle(Oven, {0, 0.02F}, 0.3F);
  isBaked = true;
  holdText->hide();
}

void OvenBake::release() {
  hold().release();
  isBaked = false;
  releaseText->hide();
}

float OvenBake::addHeat(float amount) const {
  pointer->setLocalPosition(pointer->localPosition() + Vec3{amount, 0});
  return pointer->localPosition().x;
}

OvenBake::Outcome OvenBake::heat() {
  if (!isOvenWorking) return Outcome::none;
  // Checked before the bar advances, so a bar filled in this frame counts as baked on the next
  // working one.
  if (hold().isFull()) return Outcome::baked;
  level_.advanceBar(kBaking);
  if (pointer->localPosition().x >= kHottest) return Outcome::none;
  const float reached = addHeat(kHeating);
  if (reached >= kReleaseFrom) {
    releaseText->show();
    holdText->hide();
  }
  return reached >= kBurnFrom ? Outcome::burnt : Outcome::none;
}

void OvenBake::cool() const {
  if (isBaked) return;
  if (pointer->localPosition().x > kCold) addHeat(-kCooling);
  holdText->setActive(pointer->localPosition().x < kHoldBelow);
}

void OvenBake::end() {
  for (const Obj hint : {barOven, holdText, releaseText}) hint->hide();
  // Otherwise cool() would keep sinking the heat and switch the hold text back on below
  // kHoldBelow.
  isBaked = true;
  hold().end();
}

void OvenBake::startOver() const {
  level_.clearBar();
  pointer->setLocalPosition({kHeatAfterRetry, 0});
}

}  // namespace game
