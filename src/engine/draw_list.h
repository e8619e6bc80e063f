// One frame's picture, as the platform draws it: quads from back to front, in window pixels with y down.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/math.h"

namespace engine {

struct Quad {
  std::array<Vec2, 4> corners;  // where the top left, top right, bottom right and bottom left of `part` go
  Sprite sprite;                // none: a plain colour, or a text
  Rect part{{0, 0}, {1, 1}};    // the piece of the picture, as fractions from its top left corner
};

enum class Align : std::uint8_t { left, centre, right };

// A text, centred vertically in its quad and wrapped at spaces to the box's width.
struct TextRun {
  std::string text;
  Vec2 box;  // the quad's size, in the same units as the font size and the outline
  float fontSize = 0;
  Align align = Align::centre;
  Color outlineColor;
  float outline = 0;
};

// How a picture meets the masks that apply to it. A mask covers what is opaque in its picture.
enum class Masking : std::uint8_t { none, inside, outside };

struct DrawItem {
  Quad quad;
  Color color;    // multiplies the picture; within 0 to 1
  int text = -1;  // index into DrawList::texts
  int clip = -1;  // index into DrawList::clips
  Masking masking = Masking::none;
  int firstMask = 0;  // a range of DrawList::masks
  int maskCount = 0;
};

struct DrawList {
  Rect viewport;  // the stage within the window: items are cut to it, and the border lies around it
  std::vector<DrawItem> items;
  std::vector<TextRun> texts;
  std::vector<Rect> clips;
  std::vector<Quad> masks;
};

}  // namespace engine
