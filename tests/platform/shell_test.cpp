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

}  // namespace
}  // namespace platform
