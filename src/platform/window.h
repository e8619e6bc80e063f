// The game's window, with the best rasterizer that the machine has.
#pragma once

#include <optional>

#include "platform/input.h"
#include "platform/rasterizer.h"
#include "platform/sdl.h"

namespace platform {

// What the window manager draws around a window, in points.
struct WindowFrame {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// Where a window opens on a screen whose usable area, clear of panels and docks, is `usable`: at the largest 16:9
// size that fits inside it with its frame, and centred. The stage is 16:9, so nothing is cut off and no bars show.
SDL_Rect windowPlace(SDL_Rect usable, WindowFrame frame = {});

class Window {
 public:
  // Throws a FatalError if there is no display.
  explicit Window(bool fullScreen);

  WindowSize size() const;
  Rasterizer& rasterizer() { return *rasterizer_; }

  bool isFullScreen() const;
  // Between the whole screen and a window, which comes back where it was. One that has never been a window is placed
  // as the first window is.
  void toggleFullScreen();

 private:
  void placeOnScreen();

  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  std::unique_ptr<Rasterizer> rasterizer_;
  std::optional<SDL_Rect> windowed_;  // where it was before it filled the screen
};

}  // namespace platform
