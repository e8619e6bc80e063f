// Ownership for SDL's objects and subsystems, and the error that ends the program when the machine cannot run it.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

// Its text is the one line that the user sees.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] inline void throwSdlError(const std::string& what) {
  throw FatalError(what + " (" + SDL_GetError() + ")");
}

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
  ~Subsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

  explicit operator bool() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

}  // namespace platform
