// The drag tool of the bakery's scenes. An item glides home at a steady speed whatever the frame rate; one that has
// bounced off the stage's edge waits until the finger is lifted; and its release rows run even while it is stopped, so
// that the hint that came with it goes with it.
#pragma once

#include <algorithm>
#include <string_view>

#include "game/frame/motion_helpers.h"
#include "game/recipe/drag_tool.h"
#include "game/recipe/verbs.h"

namespace game {

inline constexpr float kSteadyGlide = 7;  // world units a second

template <class Level>
class SteadyDrag : public DragToolOf<Level> {
 public:
  bool done2 = false;  // snapped back by the stage's edge, until the finger is lifted
  Vec3 grabbedAt;      // where the first move of the finger puts the item: its middle comes to the finger

  void onPress() override {
    DragTool::onPress();
    const Obj item = this->object();
    const TouchRules& rules = Level::instance->rules();
    const Vec2 finger = pointer().position();
    grabbedAt = item->position();
    keepHomeInView();
    if (rules.isPinned(item)) return;
    if (!rules.isPinnedAcross(item)) grabbedAt.x = finger.x;
    grabbedAt.y = finger.y;
  }

  void onFrame() override {
    DragTool::onFrame();
    if (!pointer().wentUp() || !done2) return;
    this->isStop = false;
    if (this->object()->template get<ScaleHelper2>()) pulse(this->object(), true);
    done2 = false;
  }

  void onRelease() override {
    if (!this->isStop) this->isDone = true;
    Level::instance->rules().release(this->object());
  }

 private:
  static constexpr float kInward = 0.1F;  // world units, a step of the home in from the wall
  static constexpr int kMostSteps = 60;

  float glideStep() const override { return kSteadyGlide * world().frameTime(); }

  // Taken up while it still slides in from behind a wall, an item's home is where it is seen whole, not where the
  // finger caught it: let go there, it would glide back half behind the wall, out of reach for good.
  void keepHomeInView();
};

// Whether the item, moved to the given place, would meet the edge.
inline bool meetsAt(Obj self, Obj item, Vec3 pickUp, Obj edge) {
  const Vec2 back = (pickUp - item->position()).xy();
  for (const auto& own : self->getAll<Shape>()) {
    if (!own->isLive()) continue;
    const Rect there{own->outline().bounds.min + back, own->outline().bounds.max + back};
    for (const auto& strip : edge->getAll<Shape>()) {
      if (strip->isLive() && there.overlaps(strip->outline().bounds)) return true;
    }
  }
  return false;
}

// An item that meets the stage's edge while the finger holds it jumps back to where it was picked up, and waits there
// until the finger is lifted. A tweened item that passes the edge is left alone, and so is one that was taken up
// against the edge, half behind the wall: sending it back there would leave it for ever out of reach. That is also
// so of one taken up beside the wall by a part of its picture far from its middle: the finger brings its middle
// under it, which takes the item into the edge at the first move, every time it is taken up. One that has done its work
// under the finger no longer follows it: only its step's tween, taking it away, brings it to the edge.
template <class Tool>
void bounceOffEdge(Obj self, Obj edge) {
  const auto tool = self->getAbove<Tool>();
  if (!tool || !tool->isHeld() || tool->isStop) return;
  const Obj item = tool->object();
  if (meetsAt(self, item, tool->startPos, edge) || meetsAt(self, item, tool->grabbedAt, edge)) return;
  tool->isStop = true;
  tool->isDone = false;
  tool->object()->setPosition(tool->startPos);
  tool->done2 = true;
}

inline constexpr std::string_view kEdgeName = "Black Strip";

template <class Level>
void SteadyDrag<Level>::keepHomeInView() {
  const Obj item = this->object();
  const List<Obj> edges = world().findAll([](Object& thing) { return thing.name == kEdgeName; });
  const auto meetsAnEdge = [&] {
    return std::ranges::any_of(edges, [&](const Obj& edge) { return meetsAt(item, item, this->startPos, edge); });
  };
  for (int step = 0; step < kMostSteps && meetsAnEdge(); ++step)
    this->startPos.x += this->startPos.x < 0 ? kInward : -kInward;
}

}  // namespace game
