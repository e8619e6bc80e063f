// The bites taken out of what the eater of the slush leaves, so that a bite reads as bitten, not lifted off whole.
#include "scenes/sweets/frozen_slush/frozen_slush.h"

namespace scenes::frozen {

Obj biteMark(Obj piece, Sprite teeth, Vec2 where, float size) {
  const Rect bounds = boundsOf(*piece->sprite());
  const Vec2 middle = (bounds.min + bounds.max) / 2;
  const Vec2 half = (bounds.max - bounds.min) / 2;
  const float across = 2 * half.x * size / sizeOf(*teeth).x;
  // As round as the teeth that took it, however the piece is stretched.
  const Vec3 stretch = piece->scale();
  const float tall = stretch.y != 0 ? across * stretch.x / stretch.y : across;
  const Obj mark = group(piece, {.name = "biteMark",
                                 .at = {middle.x + (where.x * half.x), middle.y + (where.y * half.y)},
                                 .scale = {across, tall},
                                 .hidden = true});
  const auto bite = mark->add<SpriteMask>();
  bite->sprite = teeth;
  bite->scope = piece;
  piece->get<SpriteRenderer>()->masking = Masking::outside;
  return mark;
}

void marksOnTheirPieces(Obj part) {
  for (const Obj& child : part->children()) {
    if (const Ref<SpriteMask> teeth = child->get<SpriteMask>()) teeth->scope = part;
    marksOnTheirPieces(child);
  }
}

}  // namespace scenes::frozen
