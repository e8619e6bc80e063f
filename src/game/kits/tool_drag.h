// The tool drag of the kits: the kit's own object, a tool, is lifted, follows the finger and is put back where it
// rests. Until the tool is shown it ignores the finger; a kit disables its dragging once the tool has done its work.
#pragma once

#include "game/kits/kit_drag.h"

namespace game::kits {

class ToolDragKit : public Component, public FinishPanel {
 public:
  float hitValue = 0;
  float startRotateZ = 0;  // degrees while dragged
  int soundIndex = 0;
  bool isFirstMove = false;  // the tool's parent slides in from `startPos` before the tool shows
  bool isLastMove = false;
  bool isLastHide = false;
  Obj toolHit;   // the tool's working point; the tool itself when not set
  Obj animator;  // its animation runs only while the tool is dragged
  Obj myPopup;   // shown by StartTool in place of the tool
  Obj startPos;
  Obj dragParent;  // optional: holds the tool while it is dragged
  Sprite dragSpr;  // optional: the tool's face while dragged
  Obj hand;
  Ref<ParticleSystem> rewP;
  Event OnComplete;

  // Shows the popup if there is one, else the tool.
  void StartTool();
  // The tool follows the pointer.
  void onDrag();

 protected:
  virtual void ShowTool() = 0;

  // Takes the tool and its rest place and switches its dragging off; then, if `enter`, slides the parent in (and
  // starts the tool at the end) or starts it at once.
  void takeTool(bool enter);
  void enterTool();
  // The lift: the hand goes, the drag pose, the drag face, the animation, the drag parent.
  void liftTool();
  bool toolWithin(Obj target);
  // After every drop: the animation stops, the tool goes back under its parent and takes the rotation.
  void settleTool(float rotationZ);
  // Slides the object out to `startPos`; the end of the move calls `then`.
  void slideOut(Obj obj, Callback then) const;
  void showHint(Obj from, Obj to) const;
  // Effect clip `soundIndex`, once.
  void setSounds();
  // The reveal sound, and the burst at the object when there is one.
  void PlayReveal(Obj obj);

  Obj curObj;  // the tool
  Vec3 Pos;    // its rest place
  Obj curHitObj;
  Obj tempParent;
  int childIndex = 0;
  Sprite mySpr;
  bool isDragStart = false;
  float dist = 0;
};

}  // namespace game::kits
