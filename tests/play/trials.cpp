#include "play/trials.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <map>
#include <set>

#include "engine/log.h"
#include "engine/particles.h"
#include "game/frame/scene_activity.h"
#include "play/toddler.h"

namespace play {
namespace {

using namespace engine;

constexpr int kTimeOnAScreen = framesIn(120);
constexpr int kTimeToFinish = framesIn(60 * 60);
constexpr int kTimeToSettle = framesIn(4);
// Real seconds after which a run is taken to hang.
constexpr unsigned kWatchdog = 900;

// Thrown through the toddler when its time is over.
struct Over {};

Obj findEvenIfHidden(std::string_view name) {
  for (const Obj& root : world().roots()) {
    if (const Obj found = root->name == name ? root : root->find(name)) return found;
  }
  return {};
}

bool isStory() {
  return !world().findAll([](Object& any) { return static_cast<bool>(any.get<game::SceneActivity>()); }).empty();
}

// What runs although nobody touches anything. Steam or sparkle that belongs to an object's look is no stream.
void logWhatStillRuns() {
  for (const Voice& voice : world().voices()) {
    if (voice.loop && !voice.isMusic && !voice.paused) log::error("The sound ", voice.clip->name, " is left looping");
  }
  for (const Obj& object : world().findAll([](Object& any) { return static_cast<bool>(any.get<ParticleSystem>()); })) {
    const auto system = object->get<ParticleSystem>();
    if (system->isEmitting() && system->emitter.loop && !system->playOnShow) {
      log::error("The stream ", object->path(), " is left running");
    }
  }
}

std::string whatTakesAPress() {
  std::string names;
  for (const Pressable& thing : pressables()) names += " " + thing.object->path();
  return names;
}

// A run's process tells its verdict through its exit status, clear of the 1 that a sanitizer ends with.
constexpr int kPassed = 0;
constexpr int kFailed = 128;
constexpr int kButFinished = 64;
constexpr int kMostErrors = 63;

// How often a scene is played again because one press ended it too soon.
constexpr int kMostReplays = 4;

int runSeed(const Catalogue& catalogue, const SceneEntry& scene, int seed, Rig::Options options) {
  if (!options.watch) alarm(kWatchdog);
  options.seed = seed;
  auto [played, verdict] = runTrial(catalogue, scene, options);
  Rig& rig = *played;
  log::debug("Seed ", seed, " played for ", rig.frames() / kFramesPerSecond, " s");
  if (verdict.trouble.empty()) return kPassed;

  std::string name = log::join(scene.id, "-seed-", seed);
  std::ranges::replace(name, '/', '-');
  rig.shoot(name);
  std::cout << log::join("seed ", seed, " failed at frame ", rig.frames(), ": ", verdict.trouble, "\n  see ",
                         (options.shots / name).string(), ".png\n")
            << std::flush;
  return kFailed | (verdict.finished ? kButFinished : 0) | std::min(verdict.errors, kMostErrors);
}

}  // namespace

namespace {

// One run, in which the toddler spares the things given for as long as a screen without an end is played. If the end
// came sooner, `endedBy` is the last button pressed: a press on something that is dragged or held is a step of the
// work, and the press that ends a scene at once is a button's.
Verdict runOnce(Rig& rig, std::uint64_t seed, const std::set<std::string>& spared, std::string& endedBy) {
  Obj endPanel = findEvenIfHidden("levelUp");
  const bool endsWithPanel = static_cast<bool>(endPanel);
  const bool hasEnd = endsWithPanel || isStory();
  // A level that hands its dish on to another kitchen ends there, with its own panel unseen.
  const std::string here = world().scene()->id;
  const auto handedOn = [&] {
    const engine::SceneEntry* now = world().scene();
    return rig.hasLeft() && now && now->book() != "frame" && now->id != here;
  };
  const auto reachedEnd = [&] {
    if (!hasEnd) return rig.frames() >= kTimeOnAScreen;
    return endsWithPanel ? (endPanel && endPanel->shown()) || handedOn() : rig.hasLeft();
  };

  Toddler toddler(rig, seed, [&] {
    if (!hasEnd && rig.hasLeft()) rig.reopen();
    // A scene that its own button opens again, to try once more, is still being played.
    if (hasEnd && rig.hasLeft() && world().scene() && world().scene()->id == here) {
      rig.stayIn();
      endPanel = findEvenIfHidden("levelUp");
    }
    const bool cutShort = rig.hasLeft() || rig.errors() > 0 || world().wantsToQuit() || rig.frames() >= kTimeToFinish;
    if (reachedEnd() || cutShort) throw Over{};
  });
  toddler.spare(spared, kTimeOnAScreen);
  try {
    while (true) toddler.act();
  } catch (const Over&) {
    toddler.handsOff();
  }

  const bool finished = reachedEnd();
  if (finished && hasEnd && rig.frames() < kTimeOnAScreen) endedBy = toddler.lastButton();
  if (finished) {
    // A door pressed just before the end of a screen without one leads back to it, as during play, so that what is
    // judged is the screen itself and not the first seconds of whatever the door opened.
    for (int frame = 0; frame < kTimeToSettle; ++frame) {
      rig.step();
      if (!hasEnd && rig.hasLeft()) rig.reopen();
    }
    logWhatStillRuns();
  }
  std::string trouble;
  if (rig.errors() > 0) {
    trouble = "an error was logged";
  } else if (!finished) {
    trouble = rig.hasLeft() || world().wantsToQuit() ? "it left the scene before the end"
                                                     : "it is stuck; what takes a press:" + whatTakesAPress();
  }
  return {finished, rig.errors(), trouble};
}

}  // namespace

Trial runTrial(const Catalogue& catalogue, const SceneEntry& scene, Rig::Options options) {
  Trial trial;
  std::set<std::string> spared;
  for (int replays = 0;; ++replays) {
    trial.rig.reset();
    trial.rig = std::make_unique<Rig>(catalogue, scene, options);
    std::string endedBy;
    trial.verdict = runOnce(*trial.rig, options.seed, spared, endedBy);
    if (!trial.verdict.trouble.empty() || endedBy.empty() || spared.contains(endedBy) || replays == kMostReplays) {
      return trial;
    }
    log::debug("A press on ", endedBy, " ended the scene at once; the toddler plays it again, and spares that");
    spared.insert(endedBy);
  }
}

bool runTrials(const Catalogue& catalogue, const SceneEntry& scene, Seeds seeds, int jobs, Rig::Options options) {
  if (options.shots.empty()) options.shots = std::filesystem::temp_directory_path() / "tiny-whisk-toddler";
  std::map<pid_t, int> running;
  int finished = 0;
  int errors = 0;
  const auto collectOne = [&] {
    int status = 0;
    const int seed = running.extract(wait(&status)).mapped();
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
    if (code == kPassed || (code & kFailed)) {
      finished += code == kPassed || (code & kButFinished);
      errors += code & kMostErrors;
    } else {
      ++errors;
      std::cout << "seed " << seed << " crashed" << (WIFSIGNALED(status) ? ": " : "")
                << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "") << std::endl;
    }
  };

  std::cout.flush();
  for (int seed = seeds.first; seed <= seeds.last; ++seed) {
    if (std::ssize(running) == jobs) collectOne();
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start a process");
    if (process == 0) std::exit(runSeed(catalogue, scene, seed, options));
    running[process] = seed;
  }
  while (!running.empty()) collectOne();

  const int runs = seeds.last - seeds.first + 1;
  std::cout << scene.id << " runs=" << runs << " finished=" << finished << " errors=" << errors << std::endl;
  return finished == runs && errors == 0;
}

}  // namespace play
