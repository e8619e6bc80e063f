#include "platform/window.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "art/app.h"
#include "platform/cpu_rasterizer.h"
#include "platform/gpu_rasterizer.h"
#include "platform/pictures.h"

namespace platform {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

bool videoDriverIs(std::string_view name) {
  return name == SDL_GetCurrentVideoDriver();
}

#ifdef __LINUX__
// The game takes no typed text, so X's input method need not read the keyboard's table of compose sequences while
// the window opens, which takes a tenth of the time to the first frame. It is named only meanwhile: programs that the
// game opens, such as a browser, still get theirs.
class WithoutComposeTable {
 public:
  WithoutComposeTable() : named_(std::getenv("XCOMPOSEFILE") != nullptr) {
    if (!named_) setenv("XCOMPOSEFILE", "/dev/null", 1);
  }
  ~WithoutComposeTable() {
    if (!named_) unsetenv("XCOMPOSEFILE");
  }
  WithoutComposeTable(const WithoutComposeTable&) = delete;
  WithoutComposeTable& operator=(const WithoutComposeTable&) = delete;

 private:
  bool named_;
};
#endif

Subsystem startVideo() {
  SDL_SetHint("SDL_APP_NAME", "Tiny Whisk");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
#ifdef __LINUX__
  // Without this variable there is no Wayland to find, and looking for one prints a message of its own.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_setenv("SDL_VIDEODRIVER", "x11", 0);
  const WithoutComposeTable withoutComposeTable;
#endif
  return Subsystem(SDL_INIT_VIDEO);
}

// SDL falls back on drivers that show nothing; those count only when asked for by name.
bool showsNothing() {
  return !SDL_getenv("SDL_VIDEODRIVER") && (videoDriverIs("offscreen") || videoDriverIs("dummy"));
}

// SDL_RENDER_DRIVER decides if it is set. An X server on a machine without a graphics card would only emulate one.
bool wantsGpu() {
  if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::string_view(driver) != "software";
  const auto exists = [](const char* device) {
    std::error_code ignored;
    return std::filesystem::exists(device, ignored);
  };
  return !videoDriverIs("x11") || std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, exists);
}

void setIcon(SDL_Window* window, Bitmap icon) {
  // Window systems take colours that are not multiplied by alpha.
  for (std::size_t i = 0; i < icon.pixels.size(); i += Bitmap::kChannels) {
    const int alpha = std::max<int>(icon.pixels[i + Bitmap::kAlpha], 1);
    for (int channel = 0; channel < Bitmap::kAlpha; ++channel) {
      icon.pixels[i + channel] = icon.pixels[i + channel] * 255 / alpha;
    }
  }
  const OwnedSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                                icon.pitch(), SDL_PIXELFORMAT_BGRA32));
  SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

SDL_Rect windowPlace(SDL_Rect usable, WindowFrame frame) {
  const int roomX = usable.w - frame.left - frame.right;
  const int roomY = usable.h - frame.top - frame.bottom;
  const int width = std::max(std::min(roomX, roomY * kWidth / kHeight), kWidth / 8);
  const int height = width * kHeight / kWidth;
  return {usable.x + frame.left + (roomX - width) / 2, usable.y + frame.top + (roomY - height) / 2, width, height};
}

Window::Window(bool fullScreen) : video_(startVideo()) {
  if (!video_ || showsNothing()) throw FatalError("there is no display to open a window on");
  Bitmap icon = loadBitmap(art::app::icon);

  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // On a bare X session or a kiosk no window manager makes a full-screen window fill the screen, and SDL would then
  // report the screen's size for a window that has kept its own. So it is opened as large as the screen to begin with.
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight};
  if (SDL_Rect screen{}; fullScreen && SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0) {
    place = screen;
  } else if (SDL_Rect usable{}; !fullScreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0) {
    place = windowPlace(usable);
  }
  window_.reset(SDL_CreateWindow("Tiny Whisk", place.x, place.y, place.w, place.h, flags));
  if (!window_) throwSdlError("cannot open a window");
  SDL_SetWindowMinimumSize(window_.get(), kWidth / 8, kHeight / 8);
  setIcon(window_.get(), std::move(icon));
  SDL_StopTextInput();
  // Only a window on screen knows its frame, which it must fit with.
  if (!fullScreen) placeOnScreen();

  if (wantsGpu()) rasterizer_ = makeGpuRasterizer(window_.get());
  if (!rasterizer_) {
    if (videoDriverIs("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    rasterizer_ = std::make_unique<CpuRasterizer>(window_.get());
  }
}

bool Window::isFullScreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::toggleFullScreen() {
  SDL_Window* window = window_.get();
  if (isFullScreen()) {
    SDL_SetWindowFullscreen(window, 0);
    if (!windowed_) return placeOnScreen();
    SDL_SetWindowSize(window, windowed_->w, windowed_->h);
    SDL_SetWindowPosition(window, windowed_->x, windowed_->y);
    return;
  }
  SDL_Rect& was = windowed_.emplace();
  SDL_GetWindowPosition(window, &was.x, &was.y);
  SDL_GetWindowSize(window, &was.w, &was.h);
  // As large as the screen first, for where no window manager does it (see the constructor).
  if (SDL_Rect screen{}; SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &screen) == 0) {
    SDL_SetWindowPosition(window, screen.x, screen.y);
    SDL_SetWindowSize(window, screen.w, screen.h);
  }
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::placeOnScreen() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  WindowFrame frame;
  SDL_GetWindowBordersSize(window_.get(), &frame.top, &frame.left, &frame.bottom, &frame.right);
  const SDL_Rect place = windowPlace(usable, frame);
  SDL_SetWindowSize(window_.get(), place.w, place.h);
  SDL_SetWindowPosition(window_.get(), place.x, place.y);
}

WindowSize Window::size() const {
  const auto vector = [](SDL_Point size) {
    return engine::Vec2{static_cast<float>(std::max(size.x, 1)), static_cast<float>(std::max(size.y, 1))};
  };
  SDL_Point points{};
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  SDL_Point pixels = points;
  if (SDL_Renderer* renderer = SDL_GetRenderer(window_.get()))
    SDL_GetRendererOutputSize(renderer, &pixels.x, &pixels.y);
  return {vector(points), vector(pixels)};
}

}  // namespace platform
