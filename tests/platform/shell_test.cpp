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

// Plays a script, one line a frame, and quits after its last line.
struct Script final : engine::Component {
  std::vector<std::function<void()>> lines;
  void onFrame() override {
    if (frame < lines.size()) lines[frame++]();
    if (frame == lines.size()) engine::world().quit();
  }
  std::size_t frame = 0;
};

void pressKey(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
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
  EXPECT_EQ(PreferencesFile(folder / "preferences.json").load().getInt("TotalCoins"), 1);
}

TEST_F(InAWindow, FElevenSwitchesBetweenTheWholeScreenAndAWindow) {
  Shell shell;
  std::vector<bool> full;
  const auto look = [&] { full.push_back(shell.isFullScreen()); };
  const auto lookAndPress = [&] {
    look();
    pressKey(SDLK_F11);
  };
  const engine::Catalogue catalogue{
      .scenes = {{.id = "start", .build = [&] {
                    engine::Object::create("script")->add<Script>()->lines = {lookAndPress, lookAndPress, look};
                  }}}};
  PreferencesFile file(folder / "preferences.json");
  engine::World world({.catalogue = &catalogue, .device = &shell, .preferences = file.load()});
  world.open(catalogue.scenes.front());
  pressKey(SDLK_F11);
  shell.run(world, file);
  EXPECT_EQ(full, (std::vector<bool>{true, false, true})) << "the first press came before the first frame";
}

}  // namespace
}  // namespace platform
