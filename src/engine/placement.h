// What an object gets from its ancestors on the way down the tree: its place in the draw order, its fade, its clip
// and whether it can be touched. Drawing and the pointer both walk the tree this way, so they always agree.
#pragma once

#include <compare>
#include <optional>

#include "engine/graphics.h"
#include "engine/object.h"
#include "engine/world.h"

namespace engine {

// Greater is further in front. Among equals, tree order decides.
struct SortKey {
  Layer layer = Layer::items;
  int order = 0;
  float nearness = 0;

  auto operator<=>(const SortKey&) const = default;
};

struct Placement {
  Object* object = nullptr;
  SortKey key;
  Affine drawn;  // to the world, with the flourishes
  bool flourished = false;
  float alpha = 1;
  bool interactable = true;
  bool takesPointer = true;
  std::optional<Rect> clip;  // in the world
  std::optional<Rect> childClip;

  const std::vector<Visual*>& visuals() const { return object->visuals_; }

  // Visits every shown object, in tree order. The visitor must not change the tree.
  template <class Visit>
  static void walk(Visit visit) {
    Placement{.object = world().root_.get()}.walkChildren(visit);
  }

 private:
  Placement of(Object& child) const;

  template <class Visit>
  void walkChildren(Visit& visit) const {
    for (const auto& child : object->children_) {
      if (!child->shown_) continue;
      const Placement placed = of(*child);
      visit(placed);
      if (!child->children_.empty()) placed.walkChildren(visit);
    }
  }
};

}  // namespace engine
