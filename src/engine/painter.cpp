/*
 * Gathers what the visuals draw into one list in pixel space. While the tree is walked, placement_
 * points at the placement of the object being visited, and the add methods take transform, alpha,
 * clip and sort key from it, so they may be called only from within a visual's draw. Items wait in
 * unsorted_ while small entries that hold their indices are sorted. Masks are matched after the
 * walk, so a mask may come later in the tree than what it masks.
 */
#include "engine/painter.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace engine {
namespace {

float unit(float channel) {
  return std::clamp(channel, 0.F, 1.F);
}

}  // namespace

const DrawList& Painter::paint() {
  list_.viewport = world().camera().viewport();
  toPixels_ = world().camera().toPixels();
  list_.items.clear();
  list_.texts.clear();
  list_.clips.clear();
  list_.masks.clear();
  unsorted_.clear();
  entries_.clear();
  masks_.clear();

  Placement::walk([this](const Placement& placement) {
    placement_ = &placement;
    for (const Visual* visual : placement.visuals()) {
      if (visual->isLive()) visual->draw(*this);
    }
  });

  // The entries come in tree order, mostly in long runs of one key, which suits a merge sort.
  std::ranges::stable_sort(entries_, std::less{}, &Entry::key);
  for (const Entry& entry : entries_) {
    DrawItem& item = unsorted_[entry.item];
    if (item.masking != Masking::none) attachMasks(item, entry.object);
    // An item that shows only inside masks has nothing to show without one, so it is dropped.
    if (item.masking != Masking::inside || item.maskCount > 0) list_.items.push_back(item);
  }
  return list_;
}

// Gives the item a run of its own in list_.masks, from firstMask on. A mask without a scope
// applies to all masked items, one with a scope only to those of that very object, not of its
// descendants.
void Painter::attachMasks(DrawItem& item, const Object* object) {
  item.firstMask = static_cast<int>(list_.masks.size());
  for (const Mask& mask : masks_) {
    if (!mask.scope || mask.scope == object) list_.masks.push_back(mask.quad);
  }
  item.maskCount = static_cast<int>(list_.masks.size()) - item.firstMask;
  if (item.masking == Masking::outside && item.maskCount == 0) item.masking = Masking::none;
}

Quad Painter::quadOf(Sprite sprite, Rect area, const Affine& toWorld) const {
  const Affine map = toPixels_ * toWorld;
  return {{map({area.min.x, area.max.y}), map(area.max), map({area.max.x, area.min.y}), map(area.min)}, sprite};
}

// The result points into unsorted_ and holds only until the next push.
DrawItem* Painter::push(const Quad& quad, Color color) {
  const float alpha = unit(color.a) * placement_->alpha;
  const Rect covered = Rect::enclosing(quad.corners);
  if (alpha <= 0 || covered.size().x <= 0 || covered.size().y <= 0 || !covered.overlaps(list_.viewport)) return nullptr;

  int clip = -1;
  if (const auto& area = placement_->clip) {
    // Enclosing the two mapped corners gives a proper rectangle even if the mapping to pixels
    // flips an axis.
    const Rect pixels = Rect::enclosing(std::array{toPixels_(area->min), toPixels_(area->max)});
    if (area->size().x <= 0 || area->size().y <= 0 || !covered.overlaps(pixels)) return nullptr;
    // Neighbours in the walk with the same clip share one record; only the last one is compared.
    if (list_.clips.empty() || list_.clips.back() != pixels) list_.clips.push_back(pixels);
    clip = static_cast<int>(list_.clips.size()) - 1;
  }

  entries_.push_back({placement_->key, static_cast<int>(unsorted_.size()), placement_->object});
  unsorted_.push_back({.quad = quad, .color = {unit(color.r), unit(color.g), unit(color.b), alpha}, .clip = clip});
  return &unsorted_.back();
}

void Painter::add(Sprite sprite, Rect area, Color color, Rect part) {
  if (DrawItem* item = push(quadOf(sprite, area, placement_->drawn), color)) item->quad.part = part;
}

void Painter::addMasked(Sprite sprite, Color color, Masking masking) {
  if (DrawItem* item = push(quadOf(sprite, boundsOf(*sprite), placement_->drawn), color)) item->masking = masking;
}

void Painter::addText(TextRun text, Rect area, Color color) {
  if (DrawItem* item = push(quadOf({}, area, placement_->drawn), color)) {
    // The text is stored only once its item is accepted, so culled texts take no index.
    item->text = static_cast<int>(list_.texts.size());
    list_.texts.push_back(std::move(text));
  }
}

void Painter::addMask(Sprite sprite, Obj scope) {
  masks_.push_back({quadOf(sprite, boundsOf(*sprite), placement_->drawn), scope.get()});
}

void Painter::addLoose(Sprite sprite, const Affine& toWorld, Color color) {
  // Only the transform is the caller's; alpha, clip and sort key still come from placement_.
  push(quadOf(sprite, boundsOf(*sprite), toWorld), color);
}

}  // namespace engine
