// A toddler's hands. One finger does what the toddler means to do, and time passes only through it. All the while the
// rest of the child may get in the way: a palm comes to rest on the glass, a second finger pokes, the back key is hit,
// the window loses focus.
//
// The one thing these hands never do is come down on a way out of the scene, or on what they have been told to spare.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/random.h"
#include "play/rig.h"

namespace play {

class Fingers {
 public:
  // `clumsiness` is the chance of an accident in a second. `afterFrame` ends the run by throwing.
  Fingers(Rig& rig, engine::Random& random, float clumsiness, std::function<void()> afterFrame)
      : rig_(rig), random_(random), clumsiness_(clumsiness), afterFrame_(std::move(afterFrame)) {}

  engine::Vec2 place() const { return place_; }
  bool holds(engine::Obj thing) const;

  // These two take no time, so that a press and its release can fall into one frame.
  void down(engine::Vec2 at);
  void up();

  void wait(int frames = 1);
  void tap(engine::Vec2 at, int frames);
  // One frame's movement, at so many units a frame. True on arrival.
  bool approach(engine::Vec2 to, float speed);
  void slideTo(engine::Vec2 to, float speed);
  // Lifts every finger, and the palm.
  void liftAll();

  // Leaves these things alone, by their paths, until the rig has played that many frames.
  void spare(std::set<std::string> paths, int untilFrame) {
    spared_ = std::move(paths);
    sparedUntil_ = untilFrame;
  }
  bool spares(engine::Obj thing) const;
  // The path of the last button that a press came down on, by any finger.
  const std::string& lastButton() const { return lastButton_; }

 private:
  struct Stray {
    std::int64_t finger;
    engine::Vec2 at;
    engine::Vec2 drift;
    int framesLeft;
  };

  bool touch(engine::Vec2 at, std::int64_t finger);
  void haveAnAccident();
  void addStray(engine::Vec2 at, engine::Vec2 drift, float seconds);
  void moveStrays();

  Rig& rig_;
  engine::Random& random_;
  float clumsiness_;
  std::function<void()> afterFrame_;
  engine::Vec2 place_;
  bool down_ = false;
  std::vector<Stray> strays_;
  std::int64_t lastFinger_ = 0;
  std::set<std::string> spared_;
  int sparedUntil_ = 0;
  std::string lastButton_;
};

inline bool chance(engine::Random& random, float probability) {
  return random.between(0, 1) < probability;
}

inline engine::Vec2 anywhereIn(const engine::Rect& area, engine::Random& random) {
  return area.at({random.between(0, 1), random.between(0, 1)});
}

}  // namespace play
