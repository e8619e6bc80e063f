// One function for each scene of the catalogue, which builds its objects.
#pragma once

namespace scenes {

// frame

// sweets

// playroom

}  // namespace scenes
