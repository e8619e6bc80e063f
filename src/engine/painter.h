// Builds the draw list: walks the tree, lets each visual add its quads, and sorts them.
#pragma once

#include <optional>
#include <vector>

#include "engine/draw_list.h"
#include "engine/placement.h"

namespace engine {

class Painter {
 public:
  const DrawList& paint();

  // For the visual that is being drawn. Areas are in its object's own space, y up.
  void add(Sprite sprite, Rect area, Color color, Rect part = {{0, 0}, {1, 1}});
  void addMasked(Sprite sprite, Color color, Masking masking);
  void addText(TextRun text, Rect area, Color color);
  void addMask(Sprite sprite, Obj scope);
  // A picture that has a world transform of its own.
  void addLoose(Sprite sprite, const Affine& toWorld, Color color);

 private:
  struct Entry {
    SortKey key;
    int item;
    const Object* object;
  };
  struct Mask {
    Quad quad;
    const Object* scope;
  };

  Quad quadOf(Sprite sprite, Rect area, const Affine& toWorld) const;
  // Null if there is nothing to see.
  DrawItem* push(const Quad& quad, Color color);
  void attachMasks(DrawItem& item, const Object* object);

  DrawList list_;
  std::vector<DrawItem> unsorted_;
  std::vector<Entry> entries_;
  std::vector<Mask> masks_;
  Affine toPixels_;
  const Placement* placement_ = nullptr;
};

}  // namespace engine
