#include "platform/shell.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/log.h"
#include "platform/files.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds kBackgroundNap{100};
// A screen where nothing has been drawn for this many frames in a row is resting: it is looked at only every few
// frames, or as soon as an event comes.
constexpr int kFramesBeforeResting = engine::kFramesPerSecond / 2;
constexpr int kFramesARest = 4;
static_assert(kFramesARest < FrameClock::kMostFramesAtOnce, "the frames slept through are all played");

std::atomic<bool> toldToEnd = false;

// What the last save needs while the game plays. When the display goes away, because its server stops or the desktop
// session ends, the windowing library ends the process there and then; the exit handlers still run.
engine::World* playing = nullptr;
PreferencesFile* playingFile = nullptr;

void saveBeforeTheEnd() {
  if (playing && playingFile) playingFile->save(playing->preferences);
}

class LastSave {
 public:
  LastSave(engine::World& world, PreferencesFile& file) {
    [[maybe_unused]] static const int registered = std::atexit(saveBeforeTheEnd);
    playing = &world;
    playingFile = &file;
  }
  ~LastSave() {
    saveBeforeTheEnd();
    playing = nullptr;
    playingFile = nullptr;
  }
  LastSave(const LastSave&) = delete;
  LastSave& operator=(const LastSave&) = delete;
};

// A scene change frees some tens of megabytes and takes as many again, on several threads. One heap keeps them from
// scattering over an arena a thread, and it gives its pages back only when told to (below), never in the middle of a
// change.
void tuneHeap() {
#ifdef __GLIBC__
  constexpr int kMiB = 1 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 16 * kMiB);
  mallopt(M_TRIM_THRESHOLD, 128 * kMiB);
  mallopt(M_TOP_PAD, 16 * kMiB);
#endif
}

// Once a scene is wholly loaded, the room that the scene before let go and this one did not take goes back to the
// system, so that a long play holds no more than its scene needs. The next change takes fresh pages for what it loads.
void handBackSpareHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

std::filesystem::path soundFolder() {
  auto folder = assetPath("sound");
  if (std::error_code error; !is_directory(folder, error)) {
    throw FatalError("the sounds in " + folder.string() + " are missing");
  }
  return folder;
}

}  // namespace

Shell::Shell(bool fullScreen, PicturesAhead ahead)
    : window_(fullScreen), renderer_(window_.rasterizer()), mixer_(soundFolder()) {
  tuneHeap();
  renderer_.pictures().take(std::move(ahead));
}

void Shell::run(engine::World& world, PreferencesFile& file) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { toldToEnd = true; });

  // However the play ends, it saves first: a picture that has gone missing since the start ends it too, but not the
  // coins that were just won.
  const LastSave lastSave(world, file);
  file_ = &file;
  clock_.restart(Clock::now());
  while (!closed_ && !toldToEnd && !world.wantsToQuit()) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      handle(event, world);
      // What a touch does is shown in the frame after it.
      stillFrames_ = 0;
    }
    if (inBackground_) {
      file.saveSoon(world.preferences, Clock::now());
      std::this_thread::sleep_for(kBackgroundNap);
      continue;
    }
    advance(world);
    show(world);
    file.saveSoon(world.preferences, Clock::now());
    rest();
  }
  file_ = nullptr;
}

bool Shell::watch(engine::World& world) {
  for (SDL_Event event; SDL_PollEvent(&event);) closed_ |= event.type == SDL_QUIT;
  // On a machine too slow for every frame, some go unseen.
  const bool behind = Clock::now() > clock_.nextFrame() + FrameClock::kFrame && scenesShown_ == world.scenesOpened();
  world.screenSize = screenSize();
  if (!behind) show(world);
  std::this_thread::sleep_until(clock_.nextFrame());
  clock_.restart(clock_.nextFrame() + FrameClock::kFrame);
  return !closed_;
}

void Shell::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) engine::log::warn("Could not open ", url, ": ", SDL_GetError());
}

engine::ScreenShot Shell::captureScreen() {
  renderer_.draw(engine::world());
  return window_.rasterizer().read();
}

void Shell::handle(const SDL_Event& event, engine::World& world) {
  if (const auto input = translate(event, window_.size())) world.send(*input);

  const auto windowWas = [&](SDL_WindowEventID id) {
    return event.type == SDL_WINDOWEVENT && event.window.event == id;
  };
  if (event.type == SDL_QUIT) {
    closed_ = true;
  } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
    window_.toggleFullScreen();
  } else if (event.type == SDL_APP_WILLENTERBACKGROUND || windowWas(SDL_WINDOWEVENT_MINIMIZED)) {
    setInBackground(true, world);
  } else if (event.type == SDL_APP_DIDENTERFOREGROUND || windowWas(SDL_WINDOWEVENT_RESTORED) ||
             windowWas(SDL_WINDOWEVENT_MAXIMIZED) || windowWas(SDL_WINDOWEVENT_SHOWN)) {
    setInBackground(false, world);
  } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
    // The small copies of the pictures are gone.
    renderer_.pictures().keepOnly({});
    renderer_.pictures().keepOnly(world.manifest().pictures);
    renderer_.redrawAll();
  }
  // What the window showed may be gone.
  if (windowWas(SDL_WINDOWEVENT_EXPOSED) || windowWas(SDL_WINDOWEVENT_SIZE_CHANGED)) renderer_.redrawAll();
}

void Shell::setInBackground(bool inBackground, engine::World& world) {
  if (inBackground == inBackground_) return;
  inBackground_ = inBackground;
  if (inBackground) mixer_.follow({});
  world.appStateChanged(inBackground ? engine::AppState::background : engine::AppState::foreground);
  clock_.restart(Clock::now());
}

void Shell::advance(engine::World& world) {
  world.screenSize = screenSize();
  // A new scene is loaded and shown before it plays on.
  for (int due = clock_.takeDue(Clock::now()); due > 0 && scenesShown_ == world.scenesOpened(); --due) world.step();
}

// Until the next frame is due; on a still screen, until a few are, unless an event comes first. The frames slept
// through are then played at once, at their own times, before the next is drawn: what starts to move meanwhile shows a
// few frames late, but a touch is answered at once. A still screen wakes fifteen times a second in place of sixty.
void Shell::rest() {
  if (stillFrames_ < kFramesBeforeResting) return std::this_thread::sleep_until(clock_.nextFrame());
  const auto until = clock_.nextFrame() + FrameClock::kFrame * (kFramesARest - 1);
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
  if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
}

void Shell::show(engine::World& world) {
  const bool sceneIsNew = scenesShown_ != world.scenesOpened();
  renderer_.draw(world);
  stillFrames_ = renderer_.drewAnything() ? 0 : stillFrames_ + 1;
  // The sounds are decoded while the first frames play, once the pictures, which the first frame cannot do without,
  // are there. A voice that begins before its sound is decoded joins in when it is, still from its start.
  if (sceneIsNew) mixer_.preload(world.manifest().sounds);
  window_.rasterizer().present();
  mixer_.follow(world.voices());
  if (sceneIsNew) {
    engine::log::debug("Showing ", world.scene()->id);
    scenesShown_ = world.scenesOpened();
    clock_.restart(Clock::now());
    heapToHandBack_ = true;
  } else if (heapToHandBack_ && !mixer_.isLoading()) {
    heapToHandBack_ = false;
    handBackSpareHeap();
  }
}

}  // namespace platform
