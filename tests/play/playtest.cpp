// Plays the game's scenes with simulated players.
#include <CLI/CLI.hpp>
#include <iostream>
#include <regex>
#include <thread>

#include "engine/log.h"
#include "play/staging.h"
#include "play/trials.h"
#include "play/walkthrough.h"
#include "scenes/catalogue.h"

namespace {

// An unknown id becomes an exception here, which main prints, so callers need not test for null.
const engine::SceneEntry& sceneCalled(const std::string& id) {
  const auto* scene = scenes::catalogue().byId(id);
  if (!scene) throw std::runtime_error("there is no scene '" + id + "'");
  return *scene;
}

// With the staging check, every finding is printed, and one is a failure.
bool walk(const std::string& id, play::Rig::Options options, bool checkStaging, bool checkPours) {
  const auto& scene = sceneCalled(id);
  const auto* walkthrough = play::Walkthrough::of(id);
  if (!walkthrough) throw std::runtime_error(id + " has no walkthrough in tests/play/walkthroughs");
  // Must be declared before the rig, whose frame hook keeps a reference to it. Destruction runs
  // the other way round, so the rig goes first.
  play::StagingCheck staging({.pours = checkPours});
  if (checkStaging) options.afterEachFrame = [&staging](engine::World& world) { staging.afterFrame(world); };
  play::Rig rig(scenes::catalogue(), scene, options);
  const bool finished = walkthrough->walk(rig, std::cout);
  staging.report(std::cout);
  if (checkStaging) std::cout << id << " staging findings=" << staging.findings().size() << std::endl;
  // Without the staging check no frame is handed to it, so its findings stay empty and the walk
  // alone decides.
  return finished && staging.findings().empty();
}

// "7" or "1..500"
play::Seeds seedsIn(const std::string& text) {
  // A single number stands for a range of one: "7" gives 7 to 7, and "1..500" gives 1 to 500. A
  // backward range such as "9..3" matches the pattern and is turned down afterwards.
  std::smatch match;
  // Nine digits at most keep the numbers within a 32-bit int, so stoi cannot overflow. The whole
  // text must match, so signs and spaces are refused.
  if (!std::regex_match(text, match, std::regex(R"((\d{1,9})(?:\.\.(\d{1,9}))?)"))) {
    throw std::runtime_error("--seeds takes A..B, not '" + text + "'");
  }
  const play::Seeds seeds{std::stoi(match[1]), std::stoi(match[match[2].matched ? 2 : 1])};
  if (seeds.last < seeds.first) throw std::runtime_error("there are no seeds in " + text);
  return seeds;
}

}  // namespace

int main(int argc, char** argv) {
  std::string id;
  std::string shots;
  std::string seeds;
  // hardware_concurrency may return 0 when the number of cores is unknown, hence the 1 as a floor.
  int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  bool watch = false;
  bool verbose = false;
  bool checkStaging = false;
  bool withoutPours = false;

  CLI::App command("Plays the scenes of Tiny Whisk with simulated players.", "playtest");
  command.require_subcommand(1);
  auto* list = command.add_subcommand("list", "Print the id of every scene");
  auto* walker = command.add_subcommand("walk", "Play a scene's walkthrough");
  walker->add_option("--shots", shots, "Save a picture during and after every action")->type_name("DIR");
  walker->add_flag(
      "--check-staging", checkStaging,
      "On every frame at rest, check what can be touched against the layout's rules, and on every frame of a pour its "
      "stream; print what breaks them");
  walker->add_flag("--without-pours", withoutPours, "Leave the pours out of the staging check");
  auto* toddler = command.add_subcommand("toddler", "Let a toddler loose on a scene, once for every seed");
  toddler->add_option("--seeds", seeds, "Which toddlers")->type_name("A..B")->required();
  toddler->add_option("--shots", shots, "Where a failing run leaves its picture")->type_name("DIR");
  toddler->add_option("--jobs", jobs, "Runs at a time (default: one for every core)")->check(CLI::PositiveNumber);
  // Both subcommands write to the same variables, which is no conflict as exactly one subcommand
  // is accepted.
  for (auto* player : {walker, toddler}) {
    player->add_option("ID", id, "The scene")->required();
    player->add_flag("--watch", watch, "Show it in the window");
    player->add_flag("--verbose", verbose, "Log every action, and the game's debug lines");
  }

  try {
    command.parse(argc, argv);
    // The level is set after parsing, when verbose has its value, and before any scene runs.
    engine::log::setLevel(verbose ? engine::log::Level::debug : engine::log::Level::warn);
    if (*list) {
      for (const auto& scene : scenes::catalogue().scenes) std::cout << scene.id << '\n';
      return EXIT_SUCCESS;
    }
    const play::Rig::Options options{.shots = shots, .watch = watch};
    // A watched trial runs one at a time, whatever --jobs says. The seeds are parsed only on the
    // toddler's branch, because a walk has none and an empty text would be refused.
    const bool passed =
        *walker ? walk(id, options, checkStaging, !withoutPours)
                : play::runTrials(scenes::catalogue(), sceneCalled(id), seedsIn(seeds), watch ? 1 : jobs, options);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const CLI::Success& request) {
    // CLI11 reports a request for help by throwing. This handler has to come before the next one,
    // since CLI::Success is a std::exception too and would end as a failure.
    return command.exit(request);
  } catch (const std::exception& error) {
    // Wrong arguments, unknown scenes and bad seed ranges all end here, with one line on the error
    // stream and a failing exit code.
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
