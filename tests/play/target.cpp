/*
 * Finds objects by a test that runs against the world afresh at each lookup, so a target may be
 * made before its object exists. Conditions are closures with their own copy of the target, and
 * answer anew at each call. Two of them also keep a starting value to compare with.
 */
#include "play/target.h"

#include <algorithm>

#include "engine/log.h"
#include "play/rig.h"
#include "play/sight.h"

namespace play {
namespace {

using namespace engine;

// Levels may be skipped: "a/c" matches a c inside b inside a, since each earlier part may be any
// ancestor.
bool hasPath(const Object& object, std::string_view path) {
  if (object.name == path) return true;
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos || object.name != path.substr(slash + 1)) return false;
  for (Obj above = object.parent(); above; above = above->parent()) {
    if (hasPath(*above, path.substr(0, slash))) return true;
  }
  return false;
}

}  // namespace

Target::Target(const std::string& path) : Target(path, [path](Object& object) { return hasPath(object, path); }) {}

// An empty handle equals no object's address, so such a target matches nothing.
Target::Target(Obj object)
    : Target(object ? object->name : "nothing", [object](Object& other) { return object.get() == &other; }) {}

Target::Target(Vec2 place) : description_(log::join("(", place.x, ", ", place.y, ")")), offset_(place) {}

Target::Target(std::string description, Test test) : description_(std::move(description)), test_(std::move(test)) {}

Target Target::by(float x, float y) const {
  Target moved = *this;
  moved.offset_ += {x, y};
  return moved;
}

List<Obj> Target::matches() const {
  return test_ ? world().findAll(test_) : List<Obj>{};
}

// An object in view with a live shape wins over earlier ones without.
Obj Target::find() const {
  Obj first;
  for (const Obj& object : matches()) {
    if (!stage().contains(middleOf(object))) continue;
    if (liveShapeOf(object)) return object;
    if (!first) first = object;
  }
  return first;
}

Target tagged(const std::string& tag) {
  return {tag, [tag](Object& object) { return object.tag == tag; }};
}

Condition shown(Target target) {
  return [target] { return static_cast<bool>(target.find()); };
}

// Also holds while the object exists but its middle is out of view.
Condition gone(Target target) {
  return [target] { return !target.find(); };
}

Condition pressable(Target target) {
  return [target] { return std::ranges::any_of(target.matches(), [](Obj any) { return !!pressPointOf(any); }); };
}

Condition coinEarned() {
  return [before = storedCoins()] { return storedCoins() > before; };
}

Condition inScene(std::string id) {
  return [id] { return world().scene()->id == id; };
}

// Counts from the first call, not from when the condition is made, unlike coinEarned.
Condition elapsed(float seconds) {
  return [seconds, start = std::optional<std::int64_t>()]() mutable {
    if (!start) start = world().frame();
    return world().frame() - *start >= framesIn(seconds);
  };
}

}  // namespace play
