// The staging check: on every frame in which things have come to rest, what can be touched keeps off the faces, the
// top buttons, the coin counter and the banner; it stands wholly in view or wholly out of it; and whatever a child is
// to press is large enough for a small finger. And on every frame in which a bar fills while a finger holds a vessel
// that pours, the vessel's stream runs from its spout into what it pours into. What may go over anything, and what a
// vessel, a stream and a target are, is declared by kind where the props are made (scenes/props/staging.h), so that
// every scene is held to the same rules.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/world.h"

namespace play {

// Presses are measured on a screen of 1280 x 720 px. Anything smaller than the first is a fault; a thing smaller than
// the second is named where it could grow to it without standing over anything else that is pressed or kept clear.
inline constexpr float kSmallestPress = 88;
inline constexpr float kRoomyPress = 116;

struct Finding {
  std::string scene;
  int frame = 0;
  // "covers face", "covers top button", ..., "across the edge", "too small to press", and for a pour "pours with no
  // stream", "stream not from its spout", "stream misses the target"
  std::string rule;
  std::string path;
  engine::Rect rect;  // in px of a 1280 x 720 screen, y down from the top left
};

// Which of the rules to hold a scene to.
struct StagingRules {
  bool pours = true;
};

class StagingCheck {
 public:
  explicit StagingCheck(StagingRules rules = {}) : rules_(rules) {}

  // For Rig::Options::afterEachFrame.
  void afterFrame(engine::World& world);

  // Each thing is reported once for each rule it breaks, at the first frame at rest in which it does.
  const std::vector<Finding>& findings() const { return findings_; }
  // What is large enough, but could be larger: "could grow to 116", once for each thing. Not a fault.
  const std::vector<Finding>& roomToGrow() const { return roomToGrow_; }
  void report(std::ostream& out) const;

 private:
  void check(engine::World& world);
  void checkPour(engine::World& world);
  void add(Finding finding);

  StagingRules rules_;
  std::map<const engine::Object*, engine::Vec2> lastPlaces_;
  int frame_ = 0;
  int still_ = 0;
  bool checked_ = false;  // since things came to rest
  std::optional<float> lastBar_;
  std::optional<int> lastRise_;            // the frame in which a bar last filled
  std::map<std::string, int> pourFaults_;  // frames in a row that each fault of a pour has lasted
  std::vector<Finding> findings_;
  std::vector<Finding> roomToGrow_;
  std::map<std::string, bool> known_;
};

}  // namespace play
