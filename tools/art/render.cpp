/*
 * Renders each variant of a drawing through the external program rsvg-convert and stores the
 * result as a premultiplied bitmap. The SVG and PNG in between are files named after the stamp and
 * reused by each variant, so variants go one after another. Any failure throws BadSource before
 * the stamp is written.
 */
#include "render.h"

#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <regex>

#include "platform/bitmap.h"

namespace art_tool {
namespace {

namespace fs = std::filesystem;
using platform::Bitmap;

// The words go to the program without a shell, so paths with spaces need no quotes. True only if
// it started and exited with code 0.
bool run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (auto& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

void write(const fs::path& file, std::span<const std::byte> content) {
  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(content.data()), std::ssize(content));
  // Flushing here brings out errors that the destructor would swallow; a file that failed to open
  // is caught here as well.
  if (!stream.flush()) throw BadSource(file, "cannot be written");
}

void write(const fs::path& file, const std::string& text) {
  write(file, std::as_bytes(std::span(text)));
}

Bitmap readPng(const fs::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, file.c_str())) throw BadSource(file, image.message);
  // Must be set between the two libpng calls: PNG_IMAGE_SIZE depends on it, and the second call
  // converts to it.
  image.format = PNG_FORMAT_BGRA;
  Bitmap bitmap{.width = static_cast<int>(image.width), .height = static_cast<int>(image.height)};
  bitmap.pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) throw BadSource(file, image.message);
  return bitmap;
}

Bitmap rasterise(const Drawing& drawing, const std::string& svg, const fs::path& stamp) {
  const std::string source = stamp.string() + ".svg";
  const std::string png = stamp.string() + ".png";
  const auto texels = [&](float px) {
    // Rounded up, so that a thin picture keeps at least one texel: 101 px at density 2 is 145.44,
    // hence 146.
    return std::to_string(static_cast<int>(std::ceil(px * kTexelsPerPx * drawing.density())));
  };
  write(source, svg);
  if (!run({"rsvg-convert", "-w", texels(drawing.width()), "-h", texels(drawing.height()), "-o", png, source})) {
    throw BadSource(drawing.file(), "rsvg-convert could not render it");
  }
  Bitmap bitmap = readPng(png);
  fs::remove(source);
  fs::remove(png);
  return bitmap;
}

void premultiply(Bitmap& bitmap) {
  for (std::size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
    std::uint8_t* pixel = &bitmap.pixels[i];
    for (int channel = 0; channel < Bitmap::kAlpha; ++channel) {
      // Adding 127 rounds to the nearest: colour 150 at alpha 100 gives 59, where plain division
      // would give 58.
      pixel[channel] = (pixel[channel] * pixel[Bitmap::kAlpha] + 127) / 255;
    }
  }
}

std::string escaped(const fs::path& file) {
  // Spaces separate the names in a dependency rule, so those within a path need a backslash.
  return std::regex_replace(file.string(), std::regex(" "), "\\ ");
}

}  // namespace

void render(const Drawing& drawing, const fs::path& folder, const fs::path& stamp) {
  fs::create_directories(folder);
  fs::create_directories(stamp.parent_path());
  std::set<fs::path> sources{drawing.file()};
  const auto names = drawing.pictureNames();
  for (std::size_t variant = 0; variant < names.size(); ++variant) {
    Bitmap bitmap = rasterise(drawing, drawing.standalone(variant, sources), stamp);
    premultiply(bitmap);
    write(folder / (names[variant] + std::string(platform::kBitmapExtension)), encodeBitmap(std::move(bitmap)));
  }

  std::string rule = escaped(stamp) + ":";
  for (const auto& source : sources) rule += " " + escaped(source);
  write(stamp.string() + ".d", rule + "\n");
  // Last, so that a fresh stamp means the pictures and the dependency file were written.
  write(stamp, "");
}

}  // namespace art_tool
