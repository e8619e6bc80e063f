// The game as it is installed, in a real window on an X server of its own, played with xdotool.
#include <gmock/gmock.h>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "engine/log.h"
#include "installed/process.h"
#include "platform/preferences_file.h"
#include "play/player.h"
#include "scenes/catalogue.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::log::join;
using testing::HasSubstr;

// Under the sanitizers, a leak fails the game's run, but for the one that belongs to the system.
constexpr const char* kLeakChecks =
    "ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=print_suppressions=0:suppressions=" LEAK_SUPPRESSIONS;

// Where things lie in the window, as "x y". A run without a window finds out, so the test outlives any change of
// layout.
struct Spots {
  Spots() {
    const auto& catalogue = scenes::catalogue();
    play::Rig rig(catalogue, catalogue.scenes.front(), {});
    play::Player child(rig);
    const auto pixels = [](engine::Vec2 place) {
      const engine::Vec2 pixel = engine::world().camera().toPixels()(place);
      return join(static_cast<int>(pixel.x), " ", static_cast<int>(pixel.y));
    };
    const auto spotOf = [&](const play::Target& thing) {
      return pixels(play::pressPointOf(child.waitUntilPressable(thing)).value());
    };

    playButton = spotOf("play");
    child.tap("play");
    child.waitForScene("frame/selection");
    const auto cupcakeHut = play::where(
        "the hut", [](engine::Object& any) { return any.parent() && any.parent()->name == "sweets/cupcake"; });
    hut = spotOf(cupcakeHut);
    child.tap(cupcakeHut);
    while (!rig.adCloseButton() && rig.frames() < play::framesIn(30)) rig.step();
    closeAd = pixels(play::middleOf(rig.adCloseButton()));
    flour = spotOf("powder");
    child.press("powder");
    child.carryTo("bowl");
    overBowl = pixels(engine::pointer().position());
    child.release();
    child.pressBack();
    leave = spotOf("Leave");
  }

  std::string playButton, hut, closeAd, flour, overBowl, leave;
};

class InstalledGame : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(home);
    Process install(join("'" CMAKE_COMMAND "' --install '" BUILD_FOLDER "' --prefix '", home.string(), "/usr'"),
                    home / "install.log");
    ASSERT_EQ(install.exitCode(), 0) << install.output();
    server.emplace("sh -c 'exec Xvfb -displayfd 1 -noreset -screen 0 1280x720x24 2>/dev/null'", home / "server.log");
    ASSERT_TRUE(eventually([&] { return server->printed("\n") || server->hasEnded(); }));
    ASSERT_FALSE(server->hasEnded()) << server->output();
    display = ":" + std::to_string(std::stoi(server->output()));
  }

  void TearDown() override {
    game.reset();
    server.reset();
    fs::remove_all(home);
  }

  // Without a sound device, unless the sound is asked for.
  void start(const std::string& options, const std::string& sound = "SDL_AUDIODRIVER=none") {
    game.emplace(join("env -i -C / ", kLeakChecks, " ", sound, " DISPLAY=", display, " HOME='", home.string(), "' '",
                      home.string(), "/usr/bin/tiny-whisk' ", options),
                 home / "game.log");
  }

  // Starts a copy and waits until it shows the scene, or ends. Once in many runs on a loaded machine, a copy has shown
  // nothing at all for a minute: where each of its threads stood is then printed, and a second copy is started, since
  // what the tests check is what the game does, not how soon it opens.
  bool startShowing(const std::string& options, const std::string& scene,
                    const std::string& sound = "SDL_AUDIODRIVER=none") {
    const auto shownOrEnded = [&] { return shows(scene) || game->hasEnded(); };
    start(options, sound);
    if (!eventually(shownOrEnded)) {
      Process stacks(join("gdb -batch -p ", game->id(), " -ex 'thread apply all bt'"), home / "stacks.log");
      stacks.exitCode();
      std::cerr << "A copy showed nothing in a minute; where it stood:\n" << game->output() << stacks.output();
      game.reset();
      start(options, sound);
      if (!eventually(shownOrEnded)) return false;
    }
    return shows(scene);
  }

  // Waits for the end of a copy of the game that cannot go on, and answers the message box that tells why, if it
  // shows one, as a grown-up would. Whether it did.
  bool answerTheBox(Process& copy) {
    bool shown = false;
    EXPECT_TRUE(eventually([&] {
      if (copy.hasEnded()) return true;
      Process tool(
          join("env DISPLAY=", display, " xdotool search --name '^Tiny Whisk has to stop$' key --window %1 Return"),
          home / "box.log");
      shown |= tool.exitCode() == 0;
      return false;
    }));
    return shown;
  }

  void xdotool(const std::string& commands) {
    Process tool(join("env DISPLAY=", display, " xdotool ", commands), home / "xdotool.log");
    EXPECT_EQ(tool.exitCode(), 0) << tool.output();
  }

  static std::string click(const std::string& spot) { return "mousemove " + spot + " click 1 "; }

  // The game runs by the clock, and a busy machine holds it up: so a gesture is repeated until it has worked.
  bool repeat(const std::string& gesture, const std::function<bool()>& worked) {
    return eventually(
        [&] {
          xdotool(gesture);
          return eventually(worked, 2s);
        },
        120s);
  }

  bool shows(const std::string& scene) const { return game->printed("Showing " + scene); }
  int savedCoins() const {
    return platform::PreferencesFile(home / ".local/share/tiny-whisk/preferences.json").load().getInt("TotalCoins");
  }

  bool pourTheFlour(const Spots& spots) {
    const int before = savedCoins();
    const bool earned = repeat(join("mouseup 1 ", click(spots.closeAd), "sleep 1 mousemove ", spots.flour,
                                    " mousedown 1 sleep 0.2 mousemove ", spots.overBowl, " sleep 3"),
                               [&] { return savedCoins() != before; });
    xdotool("mouseup 1");
    return earned;
  }

  const fs::path home = fs::path(testing::TempDir()) / join("tiny-whisk-home-", getpid());
  std::optional<Process> server;
  std::optional<Process> game;
  std::string display;
};

TEST_F(InstalledGame, KeepsACoinFromOneStartToTheNext) {
  const Spots spots;
  ASSERT_TRUE(startShowing("--log-level debug", "frame/title")) << game->output();
  xdotool(click(spots.playButton));
  ASSERT_TRUE(eventually([&] { return shows("frame/selection"); })) << game->output();
  ASSERT_TRUE(repeat(click(spots.hut), [&] { return shows("sweets/cupcake"); })) << game->output();
  ASSERT_TRUE(pourTheFlour(spots)) << game->output();
  ASSERT_TRUE(repeat("key Escape sleep 1 " + click(spots.leave), [&] { return game->hasEnded(); }));
  EXPECT_EQ(game->exitCode(), 0);
  EXPECT_FALSE(game->printed("error:") || game->printed("warning:")) << game->output();
  EXPECT_EQ(savedCoins(), 1);

  ASSERT_TRUE(startShowing("--log-level debug --scene sweets/cupcake", "sweets/cupcake")) << game->output();
  ASSERT_TRUE(pourTheFlour(spots)) << game->output();
  EXPECT_EQ(savedCoins(), 2);
}

// The scene stores a value that cannot be saved until the moment the game is ended: by a signal, or by the display
// going away, as when the desktop session ends.
TEST_F(InstalledGame, SavesHoweverItIsEnded) {
  const std::pair<std::string, std::function<void()>> ends[] = {
      {"SIGTERM", [&] { game->signal(SIGTERM); }},
      {"SIGINT", [&] { game->signal(SIGINT); }},
      {"display", [&] { server.reset(); }},
  };
  for (const auto& [end, endIt] : ends) {
    const fs::path folder = home / end;
    std::ofstream(folder) << "a file in the folder's way";
    start(join("--scene frame/sweets --prefs '", folder.string(), "/saved.json'"));
    ASSERT_TRUE(eventually([&] { return game->printed("cannot be saved"); })) << game->output();
    fs::remove(folder);
    endIt();
    ASSERT_TRUE(eventually([&] { return game->hasEnded(); })) << end;
    if (end != "display") {
      EXPECT_EQ(game->exitCode(), 0) << end;
    }
    EXPECT_TRUE(platform::PreferencesFile(folder / "saved.json").load().has("isFirstTime")) << end;
  }
}

// As for a user of the system that has no home folder, such as nobody.
TEST_F(InstalledGame, KeepsThePreferencesAmongTheTemporaryFilesWithoutAHome) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can start the game as a user without a home folder";
  const fs::path temporary = home / "tmp";
  fs::create_directories(temporary);
  fs::permissions(temporary, fs::perms::all);
  Process game(join("env -i -C / ", kLeakChecks, " SDL_AUDIODRIVER=none DISPLAY=", display, " HOME= TMPDIR='",
                    temporary.string(), "' setpriv --reuid=65534 --regid=65534 --clear-groups '", home.string(),
                    "/usr/bin/tiny-whisk' --scene frame/sweets"),
               home / "homeless.log");
  const fs::path saved = temporary / "tiny-whisk-65534/preferences.json";
  ASSERT_TRUE(eventually([&] { return platform::PreferencesFile(saved).load().has("isFirstTime"); })) << game.output();
  // Said once, with what was tried.
  const std::string log = game.output();
  EXPECT_EQ(log.find("warning:"), log.rfind("warning:")) << log;
  EXPECT_THAT(log, HasSubstr("HOME is empty"));
  EXPECT_THAT(log, HasSubstr(saved.parent_path().string()));
}

// Left to root after a run as root: the coins stored there are read, and nothing goes among the temporary files,
// which are emptied at the next start of the machine.
TEST_F(InstalledGame, ReadsThePreferencesInADataFolderThatCannotBeWritten) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can leave a data folder that its user cannot write";
  const fs::path family = home / "family";
  fs::create_directories(family / ".local/share/tiny-whisk");
  std::ofstream(family / ".local/share/tiny-whisk/preferences.json") << R"({"TotalCoins": 777})";
  const fs::path temporary = home / "tmp";
  fs::create_directories(temporary);
  fs::permissions(temporary, fs::perms::all);
  Process game(join("env -i -C / ", kLeakChecks, " SDL_AUDIODRIVER=none DISPLAY=", display, " HOME='", family.string(),
                    "' TMPDIR='", temporary.string(), "' setpriv --reuid=65534 --regid=65534 --clear-groups '",
                    home.string(), "/usr/bin/tiny-whisk' --scene sweets/cupcake --log-level debug"),
               home / "family.log");
  ASSERT_TRUE(eventually([&] { return game.printed("Showing sweets/cupcake"); })) << game.output();
  EXPECT_THAT(game.output(), HasSubstr("can be read but not saved"));
  EXPECT_TRUE(fs::is_empty(temporary)) << game.output();
}

// Whichever copy saved last would wipe what the other had won. A file beside the preferences, such as an old lock
// file, may be removed or replaced while the game runs.
TEST_F(InstalledGame, PlaysOneCopyAtATime) {
  const std::string preferences = (home / "data/preferences.json").string();
  const fs::path besides = preferences + ".lock";
  const std::pair<std::string, std::function<void()>> fates[] = {
      {"nothing", [] {}},
      {"a file beside it is removed", [&] { fs::remove_all(besides); }},
      {"a file beside it is replaced by a folder",
       [&] {
         fs::remove_all(besides);
         fs::create_directories(besides);
       }},
  };
  fs::create_directories(home / "data");
  std::ofstream(besides) << "";
  for (const auto& [fate, befall] : fates) {
    start(join("--log-level debug --prefs '", preferences, "'"));
    ASSERT_TRUE(eventually([&] { return shows("frame/title"); })) << game->output();
    befall();
    Process second(join("env -i -C / ", kLeakChecks, " DISPLAY=", display, " SDL_AUDIODRIVER=none '", home.string(),
                        "/usr/bin/tiny-whisk' --prefs '", preferences, "'"),
                   home / "second.log");
    EXPECT_TRUE(answerTheBox(second)) << fate;
    EXPECT_EQ(second.exitCode(), 1) << fate;
    EXPECT_THAT(second.output(), HasSubstr("already running")) << fate;
    EXPECT_EQ(std::ranges::count(second.output(), '\n'), 1) << second.output();
    // A copy that was killed keeps nobody out.
    game->signal(SIGKILL);
    ASSERT_TRUE(eventually([&] { return game->hasEnded(); }));
  }
  start(join("--log-level debug --prefs '", preferences, "'"));
  EXPECT_TRUE(eventually([&] { return shows("frame/title"); })) << game->output();
}

// In the terminal, and, for a family who started it from the menu, in a message box. A mistake on the command line
// comes from someone at the terminal.
TEST_F(InstalledGame, RefusesInOneClearLine) {
  const auto expectRefusal = [&](const std::string& options, const std::string& reason, bool inABox) {
    start(options + " --log-level warn");
    EXPECT_EQ(answerTheBox(*game), inABox) << reason;
    EXPECT_EQ(game->exitCode(), 1) << reason;
    EXPECT_THAT(game->output(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(game->output(), '\n'), 1) << game->output();
  };
  expectRefusal("--fly", "--fly", false);
  expectRefusal("--prefs ''", "--prefs", false);
  expectRefusal("--scene moon", "no scene 'moon'", true);
  const fs::path share = home / "usr/share/tiny-whisk";
  const fs::path font = share / "fonts/Quicksand-Bold.ttf";
  fs::rename(font, home / "font");
  std::ofstream(font) << "not a font";
  expectRefusal("", "Quicksand-Bold.ttf is damaged", true);
  fs::remove(font);
  fs::rename(home / "font", font);
  for (const std::string missing : {"art/title", "sound", "fonts", "art"}) {
    fs::remove_all(share / missing);
    expectRefusal("", "share/tiny-whisk/" + missing, true);
  }
  display.clear();
  expectRefusal("", "no display", false);
}

// The sound libraries that are tried in turn have much to say when there is no sound card.
TEST_F(InstalledGame, SaysInItsOwnLineThatThereIsNoSound) {
  ASSERT_TRUE(startShowing("--log-level debug", "frame/title", "")) << game->output();
  game->signal(SIGTERM);
  EXPECT_EQ(game->exitCode(), 0) << game->output();
  if (!game->printed("no sound device")) GTEST_SKIP() << "this machine has a sound device";
  std::istringstream lines(game->output());
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(line.starts_with("debug: ") || line.starts_with("info: ")) << line;
  }
}

}  // namespace
