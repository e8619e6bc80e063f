// One SVG source under assets/art, read just far enough to know its size, its pivot, its colour variants and the
// neighbouring files it borrows shapes from.
#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace art_tool {

// A fault in a source file, worded like a compiler's.
struct BadSource : std::runtime_error {
  BadSource(const std::filesystem::path& file, const std::string& what)
      : std::runtime_error(file.string() + ": error: " + what) {}
};

std::string readText(const std::filesystem::path& file);

// The stage is 1000 px tall in the drawings and 720 pixels tall in the game's 1280 × 720 window. Stored at that size, a
// picture is drawn there a texel to a pixel, as sharp as it can be, in half the memory of a texel to a px.
inline constexpr float kTexelsPerPx = 0.72F;

class Drawing {
 public:
  // Throws BadSource if the file breaks the rules for pictures.
  explicit Drawing(std::filesystem::path file);

  const std::filesystem::path& file() const { return file_; }
  float width() const { return width_; }
  float height() const { return height_; }
  float pivotX() const { return pivotX_; }
  float pivotY() const { return pivotY_; }
  // Texels to a px, beyond kTexelsPerPx: more for a picture shown enlarged.
  float density() const { return density_; }
  bool hasVariants() const { return !palettes_.empty(); }

  // The names of the pictures this source gives: its own, or "name.0", "name.1", ... if it has variants.
  std::vector<std::string> pictureNames() const;

  // The SVG of one of those pictures, complete in itself. Adds the files it borrows from to `borrowed`.
  std::string standalone(std::size_t variant, std::set<std::filesystem::path>& borrowed) const;

 private:
  void readRoot();
  void readPalettes();
  std::string recoloured(const std::string& svg, std::size_t variant) const;

  std::filesystem::path file_;
  std::string text_;
  float width_ = 0;
  float height_ = 0;
  float pivotX_ = 0;
  float pivotY_ = 0;
  float density_ = 1;
  std::vector<std::vector<std::string>> palettes_;
};

}  // namespace art_tool
