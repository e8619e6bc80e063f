// Draws into a window with the graphics card, through SDL's renderer.
#pragma once

#include "platform/rasterizer.h"

struct SDL_Window;

namespace platform {

// Null if the machine has no renderer that can blend and mask the way the game needs.
std::unique_ptr<Rasterizer> makeGpuRasterizer(SDL_Window* window);

}  // namespace platform
