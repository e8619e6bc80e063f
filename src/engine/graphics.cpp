/*
 * Works out what each visual hands to the painter and how it changes the placement that it is
 * given. Drawing happens in the object's own space with y up; only drawCell turns that into
 * picture fractions with y down. Widget::rect() underlies drawing, hit tests and clipping alike.
 * The affect() methods build on the clip, alpha and flags already in the placement.
 */
#include "engine/graphics.h"

#include <array>

#include "engine/painter.h"
#include "engine/world.h"

namespace engine {
namespace {

// The part of an image that its fill shows.
Rect filledPart(Rect whole, Image::FillFrom from, float fill) {
  switch (from) {
    case Image::FillFrom::left:
      return {whole.min, whole.at({fill, 1})};
    case Image::FillFrom::right:
      // With fill 0.25 this starts at 0.75 of the width, so the right quarter shows.
      return {whole.at({1 - fill, 0}), whole.max};
    case Image::FillFrom::bottom:
      return {whole.min, whole.at({1, fill})};
    case Image::FillFrom::top:
      return {whole.at({0, 1 - fill}), whole.max};
  }
  return whole;
}

// Draws what lies within `visible` of a cell that shows `part` of the picture, given in fractions with y up.
void drawCell(Painter& painter, Sprite sprite, Color color, Rect cell, Rect part, Rect visible) {
  const Rect shown = cell.cutTo(visible);
  // cutTo gives a negative size when the two do not meet. Leaving here also keeps an empty cell
  // from being divided by below.
  if (shown.size().x <= 0 || shown.size().y <= 0) return;
  const auto inPicture = [&](Vec2 point) {
    const Vec2 fraction = part.at({(point.x - cell.min.x) / cell.size().x, (point.y - cell.min.y) / cell.size().y});
    return Vec2{fraction.x, 1 - fraction.y};
  };
  painter.add(sprite, shown, color, {inPicture({shown.min.x, shown.max.y}), inPicture({shown.max.x, shown.min.y})});
}

}  // namespace

void SpriteRenderer::draw(Painter& painter) const {
  if (sprite) painter.addMasked(sprite, color, masking);
}

void SpriteMask::draw(Painter& painter) const {
  if (sprite) painter.addMask(sprite, scope);
}

Rect Widget::rect() const {
  Vec2 origin{0.5F, 0.5F};
  // The picture's pivot is measured from the top but origin from the bottom: pivotY 25 in a height
  // of 100 gives 0.75.
  if (sprite) origin = {sprite->pivotX / sprite->width, 1 - sprite->pivotY / sprite->height};
  origin = pivot.value_or(origin);
  const Vec2 corner{-origin.x * size.x, -origin.y * size.y};
  return {corner, corner + size};
}

Rect Widget::bounds() const {
  const Affine& toWorld = object()->toWorld();
  const Rect own = rect();
  // All four corners are needed, since under a turn any of them can be the outermost.
  return Rect::enclosing(
      std::array{toWorld(own.min), toWorld(own.max), toWorld(own.at({0, 1})), toWorld(own.at({1, 0}))});
}

bool Widget::contains(Vec2 worldPoint) const {
  const Affine& toWorld = object()->toWorld();
  // undo() divides by the determinant, so a flat transform must be ruled out first. The reach is
  // added in the object's own units and so scales with it.
  return !toWorld.isFlat() && rect().grown(reach).contains(toWorld.undo(worldPoint));
}

void Widget::affect(Placement& placement) const {
  if (clipsChildren) placement.childClip = placement.clip ? bounds().cutTo(*placement.clip) : bounds();
}

float Image::renderAlpha() const {
  const auto elapsed = static_cast<float>(world().realTime() - fadeStart_);
  // A fade time of 0 takes the first branch, which avoids dividing by zero.
  return elapsed >= fadeTime_ ? fadeTo_ : mix(fadeFrom_, fadeTo_, elapsed / fadeTime_);
}

void Image::setRenderAlpha(float alpha) {
  crossFadeAlpha(alpha, 0);
}

void Image::crossFadeAlpha(float target, float realSeconds) {
  // Must come first, as renderAlpha() reads the fields set below. A fade from 0 to 1 that is
  // replaced halfway goes on from 0.5.
  fadeFrom_ = renderAlpha();
  fadeTo_ = target;
  fadeStart_ = world().realTime();
  fadeTime_ = realSeconds;
}

void Image::draw(Painter& painter) const {
  const Color shown = color.withAlpha(std::min(color.a, 1.F) * std::max(renderAlpha(), 0.F));
  const Rect whole = rect();
  const Rect visible = filledPart(whole, fillFrom, std::clamp(fill, 0.F, 1.F));
  if (rim <= 0 || !sprite) return drawCell(painter, sprite, shown, whole, {{0, 0}, {1, 1}}, visible);

  // The limit of half the size keeps opposite rims from crossing: at 100 units wide, a rim of 72
  // becomes 50.
  const Rect inner = whole.grown(-std::min({rim * rimScale, size.x / 2, size.y / 2}));
  const Vec2 inset{rim / sprite->width, rim / sprite->height};
  const std::array edges{whole.min, inner.min, inner.max, whole.max};
  const std::array cuts{Vec2{0, 0}, inset, Vec2{1, 1} - inset, Vec2{1, 1}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cellOf = [row, column](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      // Cells keep their full layout and are only cut, so a partial fill hides the rest instead of
      // squeezing the picture.
      drawCell(painter, sprite, shown, cellOf(edges), cellOf(cuts), visible);
    }
  }
}

void Text::draw(Painter& painter) const {
  if (!text.empty()) painter.addText({text, size, fontSize, align, outlineColor, outline}, rect(), color);
}

void CanvasGroup::affect(Placement& placement) const {
  if (ignoreParentGroups) {
    // The reset precedes the group's own values, which therefore still apply.
    placement.alpha = 1;
    placement.interactable = placement.takesPointer = true;
  }
  placement.alpha *= std::clamp(alpha, 0.F, 1.F);
  placement.interactable &= interactable;
  placement.takesPointer &= blocksPointer;
}

void Canvas::fit() {
  const Rect view = world().camera().view();
  const Vec3 scale = Vec3::all(view.size().y / height);
  if (object()->scale() != scale) object()->setScale(scale);
  if (object()->position().xy() != view.centre()) object()->setPosition(view.centre());
}

}  // namespace engine
