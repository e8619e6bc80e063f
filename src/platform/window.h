// The game's window, with the best rasterizer that the machine has.
#pragma once

#include "platform/input.h"
#include "platform/rasterizer.h"
#include "platform/sdl.h"

namespace platform {

class Window {
 public:
  // Throws a FatalError if there is no display.
  explicit Window(bool fullScreen);

  WindowSize size() const;
  Rasterizer& rasterizer() { return *rasterizer_; }

 private:
  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  std::unique_ptr<Rasterizer> rasterizer_;
};

}  // namespace platform
