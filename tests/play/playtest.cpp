// Plays the game's scenes with simulated players.
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/log.h"
#include "play/walkthrough.h"
#include "scenes/catalogue.h"

namespace {

const engine::SceneEntry& sceneCalled(const std::string& id) {
  const auto* scene = scenes::catalogue().byId(id);
  if (!scene) throw std::runtime_error("there is no scene '" + id + "'");
  return *scene;
}

bool walk(const std::string& id, const play::Rig::Options& options) {
  const auto& scene = sceneCalled(id);
  const auto* walkthrough = play::Walkthrough::of(id);
  if (!walkthrough) throw std::runtime_error(id + " has no walkthrough in tests/play/walkthroughs");
  play::Rig rig(scenes::catalogue(), scene, options);
  return walkthrough->walk(rig, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
  std::string id;
  std::string shots;
  bool watch = false;
  bool verbose = false;

  CLI::App command("Plays the scenes of Tiny Whisk with simulated players.", "playtest");
  command.require_subcommand(1);
  auto* list = command.add_subcommand("list", "Print the id of every scene");
  auto* walker = command.add_subcommand("walk", "Play a scene's walkthrough");
  walker->add_option("ID", id, "The scene")->required();
  walker->add_option("--shots", shots, "Save a picture during and after every action")->type_name("DIR");
  walker->add_flag("--watch", watch, "Show it in the window");
  walker->add_flag("--verbose", verbose, "Log every action, and the game's debug lines");

  try {
    command.parse(argc, argv);
    engine::log::setLevel(verbose ? engine::log::Level::debug : engine::log::Level::warn);
    if (*list) {
      for (const auto& scene : scenes::catalogue().scenes) std::cout << scene.id << '\n';
      return EXIT_SUCCESS;
    }
    return walk(id, {.shots = shots, .watch = watch}) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const CLI::Success& request) {
    return command.exit(request);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
