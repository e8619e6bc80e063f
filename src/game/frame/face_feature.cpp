/*
 * Picks one variant's frames and place, then draws single frames from that choice, so SetSprite
 * must have run with a valid variant before showFrame is used.
 */
#include "game/frame/face_feature.h"

#include "game/frame/extension_methods.h"

namespace game {

void FaceFeature::SetSprite(int n) {
  myId = n;
  if (n >= 0 && n < kVariantCount) curSprs = framesOf(n);
}

void FaceFeature::SetPosition(int n) {
  if (myPos.empty()) return;
  myId = n;
  ExtensionMethods::SetPosition(object(), myPos[n]);
  ExtensionMethods::SetScale(object(), myPos[n]);
}

const List<Sprite>& FaceFeature::framesOf(int variant) const {
  // Pointers avoid copying the lists. The variant must be from 0 to 4.
  const List<const List<Sprite>*> byVariant{&sprs0, &sprs1, &sprs2, &sprs3, &sprs4};
  return *byVariant[variant];
}

void FaceFeature::showFrame(int frame) const {
  if (object()->get<Image>()) ExtensionMethods::SetSprite(object(), curSprs[frame], kPixelsPerUnit, true);
  if (const auto renderer = object()->get<SpriteRenderer>()) renderer->sprite = curSprs[frame];
}

void FaceFeature::setDrawn(bool drawn) const {
  // Switches the graphics and not the object, which stays active while unseen.
  for (const auto graphic : object()->getAll<Graphic>()) graphic->setEnabled(drawn);
}

}  // namespace game
