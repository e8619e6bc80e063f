// Turns SDL's mouse, touch and key events into the engine's.
#pragma once

#include <SDL_events.h>

#include <optional>

#include "engine/input.h"

namespace platform {

// On a high-DPI display a window has more pixels than the points that the mouse is measured in.
struct WindowSize {
  engine::Vec2 points;
  engine::Vec2 pixels;
};

// Empty for an event that means nothing to the game.
std::optional<engine::InputEvent> translate(const SDL_Event& event, const WindowSize& size);

}  // namespace platform
