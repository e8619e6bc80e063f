// A scene's walkthrough: a script that plays it from start to end, and what that must come to. Defining one registers
// it.
//
//   const Walkthrough kPancake{"sweets/pancake", {.coins = 2, .interstitials = 1}, [](Player& child) {
//     child.holdOver("milk", "bowl");
//     child.rub("whisk", "bowl");
//     child.waitUntilPressable("levelUp/home");
//   }};
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "play/player.h"

namespace play {

class Walkthrough {
 public:
  struct Outcome {
    int coins = 0;
    int interstitials = 0;
  };
  using Script = std::function<void(Player&)>;

  Walkthrough(std::string scene, Outcome expected, Script script);
  Walkthrough(const Walkthrough&) = delete;

  // Null if the scene has none.
  static const Walkthrough* of(const std::string& scene);

  // Plays it, and reports in a last line "ID finished|stuck coins=N interstitials=N errors=N frames=N". True if it
  // finished without an error; an unexpected outcome is one.
  bool walk(Rig& rig, std::ostream& report) const;

 private:
  std::string scene_;
  Outcome expected_;
  Script script_;
};

}  // namespace play
