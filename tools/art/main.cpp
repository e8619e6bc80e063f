// The build's picture tool; cmake/art.cmake calls it.
//
//   art-tool render OUTPUT_FOLDER STAMP SVG       renders one source
//   art-tool header OUTPUT_FOLDER HEADER SVG...   names a folder's pictures, and deletes those that lost their source
#include <fstream>
#include <iostream>

#include "header.h"
#include "render.h"

namespace {

namespace fs = std::filesystem;
using art_tool::Drawing;

// An unchanged header keeps its date, so that redrawing a picture recompiles nothing.
void writeIfChanged(const fs::path& file, const std::string& text) {
  if (fs::exists(file) && art_tool::readText(file) == text) return;
  fs::create_directories(file.parent_path());
  if (!(std::ofstream(file) << text << std::flush)) throw art_tool::BadSource(file, "cannot be written");
}

void deleteOrphans(const fs::path& folder, const std::vector<Drawing>& drawings) {
  if (!fs::exists(folder)) return;
  std::set<std::string> names;
  for (const auto& drawing : drawings) {
    for (const auto& name : drawing.pictureNames()) names.insert(name);
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!names.contains(entry.path().stem().string())) fs::remove(entry);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  const std::string command = argc >= 5 ? argv[1] : "";
  if (command != "render" && command != "header") throw std::runtime_error("usage: art-tool render|header ...");
  const fs::path folder = argv[2];
  const std::vector<Drawing> drawings(argv + 4, argv + argc);
  if (command == "render") {
    render(drawings.front(), folder, argv[3]);
  } else {
    writeIfChanged(argv[3], headerFor(folder.filename().string(), drawings));
    deleteOrphans(folder, drawings);
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
