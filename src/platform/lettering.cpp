/*
 * Turns a text into textured patches that lie on a quad. `set` picks a font size to suit the
 * quad's height on the screen, gets the wrapped and rendered lines from `blockFor`, and maps them
 * from texels onto the quad. Rendered blocks are cached by text, size, outline and width; each use
 * sets a block's idle count back to zero, and `endFrame` raises the counts and drops the stale
 * blocks. The patches only point to textures, which the cache owns.
 */
#include "platform/lettering.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <sstream>

#include "platform/files.h"
#include "platform/sdl.h"

namespace platform {
namespace {

using engine::Vec2;

constexpr float kLineSpacing = 1.2F;
// Two seconds at 60 frames a second; the 121st `endFrame` since its last use drops a block.
constexpr int kIdleFramesKept = 120;

// Font sizes go up in steps, so that a text that grows or pulses is not rendered anew on every frame.
int steppedSize(float pixels) {
  constexpr float kStep = 1.2F;
  // Rounds up to a power of 1.2, so that a texture is usually shrunk a little and not enlarged: 30
  // pixels are 18.65 steps, so 19, which gives size 32. The clamp keeps sizes between 9 and 410.
  const float steps = std::ceil(std::log(std::clamp(pixels, 8.F, 400.F)) / std::log(kStep));
  return static_cast<int>(std::lround(std::pow(kStep, steps)));
}

Vec2 sizeOf(const Texture& texture) {
  return {static_cast<float>(texture.width), static_cast<float>(texture.height)};
}

}  // namespace

class Lettering::Font {
 public:
  Font() {
    const auto path = assetPath("fonts/Quicksand-Bold.ttf");
    if (TTF_Init() != 0) throwSdlError("cannot set texts");
    font_ = TTF_OpenFont(path.c_str(), 32);
    if (!font_) {
      // The destructor does not run when the constructor throws, so the library is shut down here.
      TTF_Quit();
      std::error_code error;
      throw FatalError("the font " + path.string() + " is " + (exists(path, error) ? "damaged" : "missing"));
    }
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  ~Font() {
    TTF_CloseFont(font_);
    TTF_Quit();
  }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Size and outline stay set on the one shared font, so `wrap` and `render` work with whatever
  // was chosen last.
  void choose(int size, int outline) {
    TTF_SetFontSize(font_, size);
    TTF_SetFontOutline(font_, outline);
  }

  // Breaks at line ends, and at the last space that keeps a line within `width`.
  std::vector<std::string> wrap(const std::string& text, int width) const {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
      // Each paragraph starts a line even if it has no words, so a blank line in the text keeps
      // its height. An empty text has no lines at all.
      lines.emplace_back();
      std::istringstream words(paragraph);
      for (std::string word; words >> word;) {
        const std::string longer = lines.back().empty() ? word : lines.back() + " " + word;
        // The first word of a line goes in however wide it is, since words are not split; `set`
        // deals with the excess.
        if (longer == word || widthOf(longer) <= width) {
          lines.back() = longer;
        } else {
          lines.push_back(word);
        }
      }
    }
    return lines;
  }

  // In white, with an empty texel all round, so that the edges stay smooth.
  Bitmap render(const std::string& line) const {
    // If nothing could be rendered, the bitmap is 2 by 2 texels and the loops below do not run, so
    // the null surface is not read.
    const OwnedSurface shaded(TTF_RenderUTF8_Shaded(font_, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    Bitmap bitmap{.width = (shaded ? shaded->w : 0) + 2, .height = (shaded ? shaded->h : 0) + 2};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.pitch()) * bitmap.height);
    for (int y = 1; y < bitmap.height - 1; ++y) {
      const auto* coverage = static_cast<const std::uint8_t*>(shaded->pixels) + (y - 1) * shaded->pitch;
      for (int x = 1; x < bitmap.width - 1; ++x) {
        // A shaded surface has one byte a pixel, from 0 for background to 255 for letter. The same
        // value in every channel is white with premultiplied alpha.
        std::fill_n(&bitmap.pixels[y * bitmap.pitch() + x * Bitmap::kChannels], Bitmap::kChannels, coverage[x - 1]);
      }
    }
    return bitmap;
  }

 private:
  int widthOf(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(font_, line.c_str(), &width, nullptr);
    return width;
  }

  TTF_Font* font_ = nullptr;
};

Lettering::Lettering(Rasterizer& rasterizer) : rasterizer_(rasterizer), font_(std::make_unique<Font>()) {}

Lettering::~Lettering() = default;

std::vector<Patch> Lettering::set(const engine::TextRun& run, const engine::Quad& quad, engine::Color color) {
  const Vec2 across = quad.corners[1] - quad.corners[0];
  const Vec2 down = quad.corners[3] - quad.corners[0];
  // Negating the whole test turns away NaN as well as zero and negative sizes, which are divided
  // by further down.
  if (!(run.box.x > 0 && run.box.y > 0 && run.fontSize > 0 && down.length() > 0)) return {};

  // From here on lengths are in texels. A word too long for the box, such as a large number, is set smaller until it
  // fits, and what the steps of font sizes leave over is squeezed.
  float fontSize = run.fontSize;
  int size = 0;
  Vec2 box;
  const Block* laidOut = nullptr;
  float widest = 0;
  for (int attempt = 0; attempt < 2 && (!laidOut || widest > box.x); ++attempt) {
    // With a font size of 20, a box 110 texels wide and a word of 165, the second attempt uses 20
    // * 110 / 165 = 13.3. The text is then wrapped again at that size. Both attempts' blocks count
    // as used, so neither is rendered anew on the next frame.
    if (laidOut) fontSize *= box.x / widest;
    size = steppedSize(fontSize * down.length() / run.box.y);
    const float texelsPerUnit = static_cast<float>(size) / fontSize;
    box = run.box * texelsPerUnit;
    laidOut = &blockFor(
        {run.text, size, static_cast<int>(std::lround(run.outline * texelsPerUnit)), static_cast<int>(box.x)});
    // As the lines are broken: by the letters, without their outline and the pictures' room round them.
    widest = 0;
    for (const Line& line : laidOut->lines) {
      if (line.letters) widest = std::max(widest, sizeOf(*line.letters).x - 2);
    }
  }
  const Block& block = *laidOut;
  const float squeeze = widest > box.x ? box.x / widest : 1;
  // Takes the box's corners to the quad's. The third corner is not read, so the quad is taken to
  // be a parallelogram.
  const engine::Affine toScreen{across / box.x, down / box.y, quad.corners[0]};

  std::vector<Patch> outlines;
  std::vector<Patch> letters;
  const float spacing = static_cast<float>(size) * kLineSpacing;
  // Centres the lines from top to bottom: two lines spaced 60 apart in a box of 300 start from y =
  // 60, which puts their middles at 120 and 180.
  float y = (box.y - spacing * static_cast<float>(block.lines.size() + 1)) / 2;
  for (const Line& line : block.lines) {
    y += spacing;
    if (!line.letters) continue;
    const float inset = run.align == engine::Align::centre ? box.x / 2 : sizeOf(*line.letters).x * squeeze / 2;
    const Vec2 centre{run.align == engine::Align::right ? box.x - inset : inset, y};
    const auto place = [&](const Texture& texture, engine::Color tint) {
      auto corners = cornersOf(engine::Rect::around(centre, sizeOf(texture) * squeeze));
      for (Vec2& corner : corners) corner = toScreen(corner);
      return Patch{.corners = corners, .texture = &texture, .color = tint};
    };
    if (line.outline)
      outlines.push_back(place(*line.outline, run.outlineColor.withAlpha(run.outlineColor.a * color.a)));
    letters.push_back(place(*line.letters, color));
  }
  // All outlines come before all letters, so that one line's outline cannot cover the letters of
  // the line above.
  outlines.insert(outlines.end(), letters.begin(), letters.end());
  return outlines;
}

void Lettering::endFrame() {
  for (auto& [key, block] : blocks_) ++block.idleFrames;
  std::erase_if(blocks_, [](const auto& entry) { return entry.second.idleFrames > kIdleFramesKept; });
}

const Lettering::Block& Lettering::blockFor(const Key& key) {
  const auto [entry, isNew] = blocks_.try_emplace(key);
  Block& block = entry->second;
  block.idleFrames = 0;
  if (!isNew) return block;

  const auto& [text, size, outline, width] = key;
  font_->choose(size, 0);
  for (const std::string& words : font_->wrap(text, width)) {
    Line& line = block.lines.emplace_back();
    if (words.empty()) continue;
    // The line before may have left the outline switched on.
    font_->choose(size, 0);
    line.letters = rasterizer_.upload(font_->render(words));
    if (outline <= 0) continue;
    font_->choose(size, outline);
    line.outline = rasterizer_.upload(font_->render(words));
  }
  return block;
}

}  // namespace platform
