#include "play/sight.h"

#include "engine/graphics.h"
#include "engine/world.h"

namespace play {
namespace {

using namespace engine;

// Where the object may take presses.
std::vector<Rect> areasOf(Obj object) {
  std::vector<Rect> areas;
  for (const auto& shape : object->getAll<Shape>()) {
    if (shape->isLive() && !shape->outline().points.empty()) areas.push_back(shape->outline().bounds);
  }
  for (const auto& widget : object->getAll<Widget>()) areas.push_back(widget->bounds());
  return areas;
}

Obj firstWithShapeUnder(Obj parent) {
  for (const Obj& child : parent->children()) {
    if (liveShapeOf(child)) return child;
    if (const Obj deeper = firstWithShapeUnder(child)) return deeper;
  }
  return {};
}

}  // namespace

Rect stage() {
  return world().camera().view();
}

Ref<Shape> liveShapeOf(Obj object) {
  for (const auto& shape : object->getAll<Shape>()) {
    if (shape->isLive() && !shape->outline().points.empty()) return shape;
  }
  return {};
}

Vec2 middleOf(Obj object) {
  const auto areas = areasOf(object);
  return areas.empty() ? object->position().xy() : areas.front().centre();
}

std::optional<Vec2> pressPointOf(Obj object) {
  constexpr std::array kFractions{0.5F, 0.3F, 0.7F, 0.1F, 0.9F};
  if (!object->shown() || !object->get<Touchable>()) return {};
  for (const Rect& area : areasOf(object)) {
    if (!area.overlaps(stage())) continue;
    const Rect inView = area.cutTo(stage());
    for (const float x : kFractions) {
      for (const float y : kFractions) {
        const Vec2 point = inView.at({x, y});
        const auto hit = Pointer::hitAt(point);
        if (hit.object == object) return hit.reacts ? std::optional(point) : std::nullopt;
      }
    }
  }
  return {};
}

std::vector<Pressable> pressables() {
  std::vector<Pressable> found;
  for (const Obj& object : world().findAll([](Object& any) { return static_cast<bool>(any.get<Touchable>()); })) {
    if (const auto point = pressPointOf(object)) found.push_back({object, *point});
  }
  return found;
}

Obj workingPartOf(Obj tool) {
  const Obj part = firstWithShapeUnder(tool);
  return part ? part : tool;
}

}  // namespace play
