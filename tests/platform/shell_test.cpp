/*
 * Drives the shell's real event loop, with drawing off the screen, in tiny scenes built by each
 * test. While a test is held up in Shell::run, components in its start scene act from their
 * onFrame: they load a scene, press keys or quit the world. The fixture sets SDL's environment and
 * makes a folder for the preferences before the test body creates its Shell.
 */
#include "platform/shell.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Wins a coin and goes on, on its first frame.
struct Winner final : engine::Component {
  void onFrame() override {
    engine::prefs().setInt("TotalCoins", 1);
    engine::world().loadScene("broken");
  }
};

// Presses F11 whenever the window has changed, three times, and notes each change. The shell may step the world
// several times before it reads the next event.
struct FullScreenWatch final : engine::Component {
  std::function<bool()> isFullScreen;
  // One entry for each change, so neighbours always differ.
  std::vector<bool> seen;
  int frames = 0;
  void onFrame() override;
};

void pressKey(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

void FullScreenWatch::onFrame() {
  constexpr int kPatience = 300;
  // The first frame always makes an entry, since the list is empty; later frames make one only
  // when the state has changed.
  if (seen.empty() || seen.back() != isFullScreen()) {
    seen.push_back(isFullScreen());
    if (seen.size() < 3) pressKey(SDLK_F11);
  }
  // Frames are counted only until the third entry. If a key has no effect, the world quits at
  // frame 300 and the comparison fails, where the run would otherwise go on without end.
  if (seen.size() == 3 || ++frames == kPatience) engine::world().quit();
}

// A window that nobody sees, drawn without a graphics card, and no loudspeaker.
class InAWindow : public testing::Test {
 protected:
  InAWindow() {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    SDL_setenv("SDL_AUDIODRIVER", "none", 1);
    fs::create_directories(folder);
  }
  ~InAWindow() override {
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_AUDIODRIVER");
    fs::remove_all(folder);
  }

  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path folder = fs::path(testing::TempDir()) / ("tiny-whisk-shell-" + std::to_string(getpid()));
  engine::log::Capture log;
};

TEST_F(InAWindow, APictureMissingInTheNextSceneEndsThePlayButKeepsWhatWasWon) {
  static constexpr engine::Picture kLost{"nowhere/lost", 10, 10};
  const engine::Catalogue catalogue{
      .scenes = {
          {.id = "start", .build = [] { engine::Object::create("winner")->add<Winner>(); }},
          {.id = "broken",
           .build = [] { engine::Object::create("lost")->add<engine::SpriteRenderer>()->sprite = kLost; }},
      }};
  Shell shell;
  PreferencesFile file(folder / "preferences.json");
  engine::World world({.catalogue = &catalogue, .device = &shell, .preferences = file.load()});
  world.screenSize = shell.screenSize();
  world.open(catalogue.scenes.front());
  EXPECT_THROW(shell.run(world, file), FatalError);
  // A second PreferencesFile reads the total back, so the coin must have reached the disk although
  // run was left by an exception.
  EXPECT_EQ(PreferencesFile(folder / "preferences.json").load().getInt("TotalCoins"), 1);
}

TEST_F(InAWindow, FElevenSwitchesBetweenTheWholeScreenAndAWindow) {
  Shell shell;
  // Declared ahead of the catalogue because the build function captures it by reference and fills
  // it when the scene is opened.
  engine::Ref<FullScreenWatch> watch;
  const engine::Catalogue catalogue{.scenes = {{.id = "start", .build = [&] {
                                                  watch = engine::Object::create("watch")->add<FullScreenWatch>();
                                                  watch->isFullScreen = [&] { return shell.isFullScreen(); };
                                                }}}};
  PreferencesFile file(folder / "preferences.json");
  engine::World world({.catalogue = &catalogue, .device = &shell, .preferences = file.load()});
  world.open(catalogue.scenes.front());
  EXPECT_FALSE(shell.isFullScreen());
  // This press waits in SDL's queue and must be read before the first frame, or the watch would
  // begin with false. The watch adds two more, after its first and second entries, which gives
  // true, false, true.
  pressKey(SDLK_F11);
  shell.run(world, file);
  EXPECT_EQ(watch->seen, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace platform
