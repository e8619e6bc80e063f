// Sits on a make-up brush and on its tip. The brush follows the finger and glides back when it is let go; the tip, its
// first child, is armed only while the brush is held, and tells the scene of every spot that it touches.
#pragma once

#include "game/prelude.h"

namespace game {

class makeUpDrag final : public Touchable {
 public:
  static constexpr const char* kBrushName = "brush";
  static constexpr const char* kTipName = "brushCollider";
  static constexpr const char* kSpotTag = "mask";

  bool isStop = false;  // cannot be dragged
  bool isDone = false;  // gliding back
  Vec3 startPos;
  Obj hint;  // optional: shows what to do until the brush is picked up

  // Lets the brush pulse and be picked up.
  void offer();
  // Makes the brush inert, so that it stays wherever it is put next.
  void park();

  void onStart() override;
  void onPress() override;
  void onDrag() override;
  void onRelease() override;
  void onFrame() override;
  void onContactBegin(Obj other) override;

 private:
  void setHeld(bool held);
};

}  // namespace game
