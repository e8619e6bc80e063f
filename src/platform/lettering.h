// Sets texts in the game's font. A text is rendered once, near the size it is shown at, and kept while it is in use.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/rasterizer.h"

namespace platform {

class Lettering {
 public:
  // Throws a FatalError if the font is missing.
  explicit Lettering(Rasterizer& rasterizer);
  ~Lettering();

  // What to draw for a text on a quad, in order: the outlines, then the letters. Valid until the frame ends.
  std::vector<Patch> set(const engine::TextRun& run, const engine::Quad& quad, engine::Color color);
  // Forgets the texts that have not been shown for a while.
  void endFrame();

 private:
  class Font;

  struct Line {
    std::unique_ptr<Texture> letters;  // none for an empty line
    std::unique_ptr<Texture> outline;
  };
  struct Block {
    std::vector<Line> lines;
    int idleFrames = 0;
  };
  // The text, and its font size, outline and width in pixels.
  using Key = std::tuple<std::string, int, int, int>;

  const Block& blockFor(const Key& key);

  Rasterizer& rasterizer_;
  std::unique_ptr<Font> font_;
  std::map<Key, Block> blocks_;
};

}  // namespace platform
