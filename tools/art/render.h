// Turns a drawing into the picture files that the game loads.
#pragma once

#include <filesystem>

#include "drawing.h"

namespace art_tool {

// Writes a file for each of the drawing's pictures into `folder`, then `stamp`, and beside that a dependency file
// naming the neighbours it borrows from.
void render(const Drawing& drawing, const std::filesystem::path& folder, const std::filesystem::path& stamp);

}  // namespace art_tool
