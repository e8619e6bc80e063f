// The components that show something: sprites and their masks, images, texts, and the canvases that widgets sit on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/draw_list.h"
#include "engine/math.h"

namespace engine {

class Painter;
struct Placement;

// A component that draws, or changes how its object and the descendants are drawn and touched.
class Visual : public Component {
 public:
  virtual void affect(Placement& /*placement*/) const {}
  virtual void draw(Painter& /*painter*/) const {}
};

// A graphic's colour and enabled flag are its own: children do not inherit them.
class Graphic : public Visual {
 public:
  Sprite sprite;
  Color color;
};

// Shows a picture at 100 px to the unit, with its pivot on the object.
class SpriteRenderer final : public Graphic {
 public:
  Masking masking = Masking::none;

  void draw(Painter& painter) const override;
};

// While enabled, covers what is opaque in its picture, for the sprites that show inside or outside masks.
class SpriteMask final : public Visual {
 public:
  Sprite sprite;
  Obj scope;  // the one object that it masks; without one, every masked sprite

  void draw(Painter& painter) const override;
};

// A graphic with a rectangle. It takes the pointer if its object has a Touchable, or if it blocks.
class Widget : public Graphic {
 public:
  Vec2 size{100, 100};
  // As fractions from the bottom left corner. Without one it is the picture's own pivot, or the centre.
  std::optional<Vec2> pivot;
  float reach = 0;             // how far outside the rectangle a press still counts
  bool blocks = false;         // swallows presses, as a panel's backdrop does
  bool clipsChildren = false;  // descendants show, and take presses, only inside the rectangle

  // In the object's own space.
  Rect rect() const;
  // What the rectangle covers in the world.
  Rect bounds() const;
  bool contains(Vec2 worldPoint) const;

  void affect(Placement& placement) const override;
};

// A picture stretched over a rectangle or, without a picture, a plain colour.
class Image final : public Widget {
 public:
  enum class FillFrom : std::uint8_t { left, right, bottom, top };

  float fill = 1;  // how much of it shows, 0 to 1
  FillFrom fillFrom = FillFrom::left;
  // A rim of this many px of the picture keeps its shape while the middle stretches; one px is `rimScale` units.
  float rim = 0;
  float rimScale = 0.72F;

  // A second alpha, on top of the colour's, that can fade in real time.
  float renderAlpha() const;
  void setRenderAlpha(float alpha);
  void crossFadeAlpha(float target, float realSeconds);

  void draw(Painter& painter) const override;

 private:
  float fadeFrom_ = 1;
  float fadeTo_ = 1;
  double fadeStart_ = 0;
  float fadeTime_ = 0;
};

class Text final : public Widget {
 public:
  std::string text;
  float fontSize = 40;
  Align align = Align::centre;
  Color outlineColor;
  float outline = 0;

  void draw(Painter& painter) const override;
};

// Fades or switches off an object together with its descendants.
class CanvasGroup final : public Visual {
 public:
  float alpha = 1;
  bool interactable = true;   // its controls react
  bool blocksPointer = true;  // presses reach it; otherwise they pass through
  bool ignoreParentGroups = false;

  void affect(Placement& placement) const override;
};

// Keeps its object scaled and placed so that `height` units span the stage, wherever the camera is.
class Canvas final : public Component {
 public:
  float height = 720;

  void fit();
  void onLateFrame() override { fit(); }
};

}  // namespace engine
