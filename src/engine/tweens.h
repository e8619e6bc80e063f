// The tweens that are running. Game code uses them through the functions of tween.h.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/path.h"
#include "engine/tween.h"

namespace engine {

// Tweens of one kind on one object are rivals.
struct TweenKind {
  enum class Property : std::uint8_t { position, rotation, scale, value };
  enum class Manner : std::uint8_t { glide, shake, punch };

  Property property;
  Manner manner = Manner::glide;

  bool operator==(const TweenKind&) const = default;
};

class Tweens {
 public:
  enum class Way : std::uint8_t { to, from };

  void start(Obj object, TweenKind kind, Way way, Tween args);
  void stop(Obj object);
  void setPaused(Obj object, bool paused);
  int count(Obj object) const;
  float moveTime(Obj object) const;
  void advance(float seconds);

 private:
  struct Run {
    Obj object;
    TweenKind kind;
    Way way;
    Tween args;
    Vec3 from;
    Vec3 to;
    Vec3 offset;
    Path path;
    float duration = 0;
    double elapsed = 0;  // negative while the delay lasts
    bool begun = false;
    bool fresh = true;
    bool backwards = false;
    bool paused = false;
    bool over = false;

    bool isOn(Obj other) const { return !over && object == other; }
  };

  // False if an identical tween is running already.
  bool clearWayFor(Run& run);
  void begin(Run& run);
  void advance(Run& run, float seconds);
  void apply(Run& run, float progress);
  void end(Run& run);
  void refreshFlourish(Object& object) const;

  std::vector<std::unique_ptr<Run>> runs_;
};

}  // namespace engine
