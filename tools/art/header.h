// The C++ constants that name a folder's pictures, so that a missing picture is a compile error.
#pragma once

#include <string>
#include <vector>

#include "drawing.h"

namespace art_tool {

// The text of "art/<folder>.h". Variants, and files numbered from 0, become arrays.
std::string headerFor(const std::string& folder, const std::vector<Drawing>& drawings);

}  // namespace art_tool
