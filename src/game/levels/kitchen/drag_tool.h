// The component on every item of the kitchen that a finger touches: the tools and the food that are carried, the
// pieces that are eaten, the buttons that are held or pressed, and the children through which the peeler and the
// skimming spoon touch. It lifts the item under the finger and glides it home at a steady pace when it is let go; what
// a press, a release or a contact does is the kitchen's routing. The kitchen's items have no collider of their own, so
// it passes their contacts on too.
#pragma once

#include "game/recipe/drag_tool.h"

namespace game {

class levelFries;

class levelFriesDragTool final : public DragTool {
 public:
  static constexpr float kGlideStep = 0.3F;  // world units a frame, whatever the frame's length

  // For the cutting machine's clips, which end with it.
  void MachineComplete();

  // A pressed item stops pulsing, whether it may move or not.
  void onPress() override;
  void onContactBegin(Obj other) override;
  void onContactStay(Obj other) override;

 private:
  RecipeLevel& level() const override;
  float glideStep() const override { return kGlideStep; }
};

}  // namespace game
