// A cake that is eaten from the top down, for the tray cake that is eaten in front of the children.
#pragma once

#include "scenes/props/eaten_from_the_top.h"

namespace scenes::bakery {

inline constexpr float kBiteSize = 1.6F;
inline constexpr int kBiteRows = 4;
inline constexpr int kBiteColumns = 5;

using props::EatenFromTheTop;

}  // namespace scenes::bakery
