// Reads the command line and starts the game.
#include <CLI/CLI.hpp>
#include <cctype>
#include <iostream>
#include <optional>
#include <random>

#include "engine/log.h"
#include "platform/files.h"
#include "platform/sdl.h"
#include "platform/shell.h"
#include "scenes/catalogue.h"

namespace {

namespace log = engine::log;

struct Options {
  std::string scene;
  std::string preferences;
  bool fullScreen = false;
  bool listScenes = false;
  std::string logLevel = "info";
};

const std::map<std::string, log::Level> kLogLevels{{"debug", log::Level::debug},
                                                   {"info", log::Level::info},
                                                   {"warn", log::Level::warn},
                                                   {"error", log::Level::error},
                                                   {"off", log::Level::off}};

void describe(CLI::App& command, Options& options) {
  command.set_version_flag("--version", "Tiny Whisk " TINY_WHISK_VERSION, "Print the version and exit");
  command.add_option("--scene", options.scene, "Start in this scene instead of the title")->type_name("ID");
  command.add_option("--prefs", options.preferences, "Keep coins and settings in this file")->type_name("FILE");
  command.add_flag("--fullscreen", options.fullScreen, "Fill the screen");
  command.add_option("--log-level", options.logLevel, "How much to log (default: info)")
      ->type_name("LEVEL")
      ->check(CLI::IsMember(kLogLevels));
  command.add_flag("--list-scenes", options.listScenes, "Print the id of every scene and exit");
}

void play(const Options& options) {
  const auto& catalogue = scenes::catalogue();
  const auto* first = options.scene.empty() ? &catalogue.scenes.at(0) : catalogue.byId(options.scene);
  if (!first) throw platform::FatalError("there is no scene '" + options.scene + "'; --list-scenes names them");

  // One copy of the game at a time keeps the coins: a second one would save over what the first has won.
  platform::PreferencesFile file(options.preferences.empty() ? platform::defaultPreferencesPath()
                                                             : std::filesystem::path(options.preferences));
  // Without a place at all there is nothing to write over, and the game plays without keeping anything.
  using Claim = platform::PreferencesFile::Claim;
  if (const Claim claim = file.path().empty() ? Claim::ours : file.claim(); claim == Claim::another) {
    throw platform::FatalError("Tiny Whisk is already running with the preferences in " + file.path().string());
  } else if (claim == Claim::impossible) {
    throw platform::FatalError("Tiny Whisk cannot make sure that it is the only copy using the preferences in " +
                               file.path().string() + ", as " + file.whyUnclaimed());
  }
  // A window takes a while to open: the first scene is built before, and its pictures are loaded meanwhile. It is
  // built for the usual size of window, as if the window were then resized.
  std::optional<platform::Shell> shell;  // outlives the world
  engine::World world({.catalogue = &catalogue, .preferences = file.load(), .seed = std::random_device()()});
  world.open(*first);
  shell.emplace(options.fullScreen, platform::PicturesAhead(world.manifest().pictures));
  world.useDevice(*shell);
  world.screenSize = shell->screenSize();
  shell->run(world, file);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App command("Tiny Whisk, a cooking game for young children.", "tiny-whisk");
  describe(command, options);
  try {
    command.parse(argc, argv);
    if (command.count("--prefs") > 0 && options.preferences.empty()) {
      throw CLI::ValidationError("--prefs", "needs the name of a file");
    }
    log::setLevel(kLogLevels.at(options.logLevel));
    if (options.listScenes) {
      for (const auto& scene : scenes::catalogue().scenes) std::cout << scene.id << '\n';
    } else {
      play(options);
    }
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    return command.exit(request);
  } catch (const CLI::Error& error) {
    std::cerr << "tiny-whisk: " << error.what() << '\n';
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "tiny-whisk: " << error.what() << '\n';
    // Started from the desktop's menu, there is no terminal to read: the window would simply be gone.
    std::string reason = error.what();
    if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tiny Whisk has to stop", (reason + ".").c_str(), nullptr);
    return EXIT_FAILURE;
  }
}
