/*
 * Maps one SDL event to at most one engine event and keeps no state between calls. Positions come
 * out in the window's pixels, whichever unit SDL reports them in. What the switch does not name,
 * or one of its cases turns down, comes back empty.
 */
#include "platform/input.h"

namespace platform {

using engine::InputEvent;
using Kind = InputEvent::Kind;

std::optional<InputEvent> translate(const SDL_Event& event, const WindowSize& size) {
  constexpr std::int64_t kMouseFinger = -1;
  const auto mouse = [&](Kind kind, Uint32 which, float x, float y) -> std::optional<InputEvent> {
    // SDL repeats a touch as a mouse event.
    if (which == SDL_TOUCH_MOUSEID) return {};
    // From points to pixels: in a window 800 points and 1600 pixels wide, x = 100 becomes 200.
    return InputEvent{kind, {x * size.pixels.x / size.points.x, y * size.pixels.y / size.points.y}, kMouseFinger};
  };
  const auto finger = [&](Kind kind) -> std::optional<InputEvent> {
    // And, on some systems, the mouse as a touch.
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return {};
    // SDL gives a touch as a fraction of the window, so the size in points plays no part.
    return InputEvent{kind, {event.tfinger.x * size.pixels.x, event.tfinger.y * size.pixels.y}, event.tfinger.fingerId};
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return {};
      return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::down : Kind::up, event.button.which, event.button.x,
                   event.button.y);
    case SDL_MOUSEMOTION:
      // The state holds the buttons that are down, so a mouse that merely hovers sends nothing.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return {};
      return mouse(Kind::move, event.motion.which, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
      return finger(Kind::down);
    case SDL_FINGERMOTION:
      return finger(Kind::move);
    case SDL_FINGERUP:
      return finger(Kind::up);
    case SDL_KEYDOWN:
      if (event.key.repeat || (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK)) return {};
      return InputEvent{Kind::back};
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST && event.window.event != SDL_WINDOWEVENT_MINIMIZED)
        return {};
      return InputEvent{Kind::focusLost};
    case SDL_APP_WILLENTERBACKGROUND:
      return InputEvent{Kind::focusLost};
    default:
      return {};
  }
}

}  // namespace platform
