/*
 * Hides the flower emitters until they are played, and picks one of two camera sizes from the
 * shape of the screen.
 */
#include "game/frame/scene_utilities.h"

#include "game/frame/persistence.h"

namespace game {

void FlowerParticle::onWake() {
  for (const Ref<ParticleSystem> flowers : FlowerP) flowers->object()->hide();
  persistIfOnlyOne(object(), kTag);
}

void FlowerParticle::PlayFlowerParticle() {
  for (const Ref<ParticleSystem> flowers : FlowerP) {
    flowers->object()->show();
    flowers->play();
  }
}

void AutoResolution::onStart() {
  const auto width = static_cast<int>(world().screenSize.x);
  // Whole-number division drops the fraction: 1080 by 1920 gives 1, so size 6.4, and 1000 by 2000
  // gives 2, so 7.6.
  const int ratio = width == 0 ? 0 : static_cast<int>(world().screenSize.y) / width;
  world().camera().size = ratio < 2 ? 6.4F : 7.6F;
}

}  // namespace game
