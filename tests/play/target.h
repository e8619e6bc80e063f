// How a walkthrough says which thing it means. A target is looked up anew whenever it is used, among the shown objects.
//
//   "milk"                      by name
//   "tray/2"                    an object named "2" somewhere under one named "tray"
//   tagged("ribbon")            by tag
//   where("a ripe one", test)   by any test
//   at(1.5F, -2)                a place on the stage
//   Target("bowl").by(0, 1)     a little way off the thing's middle
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/object.h"

namespace play {

class Target {
 public:
  using Test = std::function<bool(engine::Object&)>;

  Target(const std::string& path);
  Target(const char* path) : Target(std::string(path)) {}
  Target(engine::Obj object);
  Target(engine::Vec2 place);
  Target(std::string description, Test test);

  Target by(float x, float y) const;

  const std::string& description() const { return description_; }
  bool isPlace() const { return !test_; }
  engine::Vec2 offset() const { return offset_; }
  engine::List<engine::Obj> matches() const;
  // The match to aim at, of those on stage: one with a shape that is switched on, if there is any.
  engine::Obj find() const;

 private:
  std::string description_;
  Test test_;
  engine::Vec2 offset_;  // of a place: from the origin
};

Target tagged(const std::string& tag);
inline Target where(std::string description, Target::Test test) {
  return {std::move(description), std::move(test)};
}
inline Target at(float x, float y) {
  return engine::Vec2{x, y};
}

// Something to wait for.
using Condition = std::function<bool()>;

// Shown, and on stage.
Condition shown(Target target);
Condition gone(Target target);
Condition pressable(Target target);
// The coin total is higher than when the condition was made.
Condition coinEarned();
Condition inScene(std::string id);
// That much time has passed since the condition was first asked.
Condition elapsed(float seconds);

}  // namespace play
