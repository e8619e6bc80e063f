#include "game/recipe/hand_gesture.h"

#include <vector>

#include "engine/placement.h"
#include "game/recipe/drag_tool.h"

namespace game {
namespace {

// The middle of a thing's shape, switched on or not: a target takes contacts only once an item is picked up for it.
std::optional<Vec2> middleOfShape(const Object& thing) {
  const Ref<Shape> shape = thing.get<Shape>();
  if (!shape) return std::nullopt;
  const Outline& outline = shape->outline();
  if (outline.points.empty()) return std::nullopt;
  return outline.bounds.centre();
}

// A wall that items bounce off spans the stage from top to bottom; no step asks for an item to be carried there.
bool isAWall(const Object& thing, const Rect& view) {
  const Rect bounds = thing.get<Shape>()->outline().bounds;
  return bounds.size().y >= view.size().y * 0.95F || bounds.size().x >= view.size().x * 0.95F;
}

// The colliders of an item that answer contact rows: the item itself, or a part of it such as a spoon's bowl.
void collidersOf(const Object& item, std::vector<const Object*>& found) {
  if (!item.active()) return;
  if (item.get<ItemCollider>() || item.get<Shape>()) found.push_back(&item);
  for (const Obj child : item.children()) collidersOf(*child, found);
}

struct Target {
  Vec2 middle;
  bool armed = false;  // its shape is on: the step is waiting for it
};

// Where a thing that a row names stands on stage, in view and not part of the item; an armed one before the others,
// and of those the nearest.
std::optional<Target> targetFor(const Match& other, const Object& item) {
  if (other.name.empty() && other.tag.empty()) return std::nullopt;
  const Rect view = world().camera().view();
  const Vec2 from = item.position().xy();
  auto further = [from](Vec2 a, Vec2 b) { return (a - from).length() > (b - from).length(); };
  std::optional<Target> best;
  Placement::walk([&](const Placement& placed) {
    const Object& thing = *placed.object;
    if (thing.isWithin(const_cast<Object*>(&item)) || !other(thing)) return;
    const std::optional<Vec2> middle = middleOfShape(thing);
    if (!middle || !view.contains(*middle) || isAWall(thing, view)) return;
    const Ref<Shape> shape = thing.get<Shape>();
    const bool armed = shape->isLive();
    if (!best || (armed && !best->armed) || (armed == best->armed && further(best->middle, *middle))) {
      best = Target{*middle, armed};
    }
  });
  return best;
}

}  // namespace

Showing gestureFor(Object& thing, Vec2 spot, const TouchRules* rules, const PoursTest& pours) {
  Showing showing{.from = spot, .to = spot};
  const Ref<DragTool> tool = thing.getAbove<DragTool>();
  if (!rules || !tool) return showing;
  const Obj item = tool->object();
  if (rules->isPinned(item)) {
    if (rules->answersRelease(*item)) showing.gesture = Gesture::hold;
    return showing;
  }

  std::vector<const Object*> colliders;
  collidersOf(*item, colliders);
  const Vec2 origin = item->position().xy();
  for (const Object* self : colliders) {
    std::optional<Target> reached;
    bool stays = false;
    rules->eachTarget(*self, [&](TouchRules::Contact phase, const Match& other) {
      const std::optional<Target> target = targetFor(other, *item);
      if (!target || (reached && reached->armed && !target->armed)) return;
      if (!reached || (target->armed && !reached->armed)) {
        reached = target;
        stays = false;
      }
      stays = stays || phase == TouchRules::Contact::stay;
    });
    if (!reached) continue;
    // The item follows the finger by its origin, so the finger goes where that brings this collider onto the target.
    const std::optional<Vec2> own = middleOfShape(*self);
    const Vec2 reach = (own ? *own : self->position().xy()) - origin;
    showing.to = reached->middle - reach;
    if (rules->isPinnedAcross(item)) showing.to.x = spot.x;
    showing.item = item;
    const bool heldStill = rules->isHeldOver(*item) || (pours && pours(*item));
    showing.gesture = stays && !heldStill ? Gesture::rub : Gesture::drag;
    return showing;
  }
  return showing;
}

}  // namespace game
