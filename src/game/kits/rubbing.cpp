/*
 * Turns nearness into small alpha steps. rub walks the pictures, changes those within reach and
 * works out the progress anew after each change, so that its caller can end the pass at the right
 * picture. FallingBody moves itself frame by frame, and layShampoo is a routine that waits between
 * its tweens.
 */
#include "game/kits/rubbing.h"

#include <algorithm>

#include "game/frame/extension_methods.h"

namespace game::kits {

using namespace ExtensionMethods;

namespace {

constexpr float kSpin = 140;

bool hasRoom(Obj picture, Rubbing way) {
  const float alpha = getAlpha(picture);
  return way == Rubbing::takesOff ? alpha > 0 : alpha < 1;
}

}  // namespace

float progressOf(const List<Obj>& pictures, Rubbing way) {
  if (pictures.empty()) return 0;
  // With four pictures whose alphas add up to 1, the share is 0.25: dirt being taken off is 0.75
  // done, a coat being put on 0.25.
  const float share = getAlpha(pictures) / static_cast<float>(pictures.count());
  return way == Rubbing::takesOff ? 1 - share : share;
}

void showProgress(Obj bar, float progress) {
  bar->setScale({progress, 1, 1});
}

void addAlpha(Obj picture, float amount) {
  setAlpha(picture, std::clamp(getAlpha(picture) + amount, 0.F, 1.F));
}

bool rub(const Rub& rub, float& dist, const std::function<bool(int index, float progress)>& touched) {
  const float sign = rub.way == Rubbing::takesOff ? -1.F : 1.F;
  for (int index = 0; index < rub.pictures.count(); ++index) {
    const Obj picture = rub.pictures[index];
    if (!hasRoom(picture, rub.way)) continue;
    // `dist` keeps the distance of the last picture measured, near or not, and stays as it was
    // when no picture has room.
    dist = getDistance(picture, rub.at);
    if (dist >= rub.reach) continue;
    addAlpha(picture, sign * rub.step);
    if (rub.partners && !rub.partners->empty()) {
      // The index is shared, so a partner list that is not empty needs an entry for every picture,
      // even if that entry is unset.
      const Obj partner = (*rub.partners)[index];
      if (partner || !rub.skipsMissingPartners) addAlpha(partner, -sign * rub.step);
    }
    if (touched(index, progressOf(rub.pictures, rub.way))) return true;
  }
  return false;
}

void FallingBody::onFrame() {
  if (!simulated) return;
  const float time = world().frameTime();
  // The speed changes before the position does: from rest, a frame of 0.1 s gives a speed of -1.8
  // and a drop of 0.18.
  velocity_.y -= kGravity * time;
  const Obj dirt = object();
  dirt->setPosition(dirt->position() + Vec3{velocity_.x * time, velocity_.y * time, 0});
  dirt->setAngle(dirt->angle() + kSpin * time);
}

// `blobs` is held by reference across the waits, so the list must outlive the routine. It must not
// be empty either, since the bottle starts at blob 0.
Routine layShampoo(Obj bottle, const List<Obj>& blobs, float each) {
  bottle->show();
  SetPosition(bottle, blobs[0]);
  for (int index = 0; index < blobs.count(); ++index) {
    const Obj blob = blobs[index];
    if (!blob->active()) continue;
    scaleTo(blob, 1, 1, 1, each);
    co_await seconds(each);
    if (index + 1 < blobs.count() && blobs[index + 1]->active()) {
      moveTo(bottle, bottle, blobs[index + 1], each);
      co_await seconds(each);
    }
  }
}

}  // namespace game::kits
