// A tool (a whisk, a spoon, a bottle) that makes one small timed change when a child drops it on its target: the tool
// goes, its animation objects run, one set of things comes into view (fading or growing in) while another goes
// (fading, shrinking or emptying), and after `fadeTime` the animation stops, the tool goes or shows a final picture,
// its container may slide out, and `OnComplete` fires.
#pragma once

#include "game/kits/tool_drag.h"

namespace game::kits {

class MixToolControl final : public ToolDragKit {
 public:
  static constexpr int kDropSound = 2;  // `soundIndex` 2 is the drop sound; any other a particle sound
  static constexpr int kFilled = 5;     // how many of `animFadeObjs` the fill mode empties

  float fadeTime = 0;
  bool defaultStart = false;
  bool isScaleFadeForFadeObj = false;  // `fadeObjs` grow in instead of fading in
  bool isScaleFadeForAnimObj = false;  // `animFadeObjs` shrink instead of fading out
  bool isFillFadeForAnimObj = false;   // `animFadeObjs` empty their fill; before shrinking
  Obj endHit;                          // the first of `fadeObjs` when not set
  List<Obj> animObjs;
  List<Obj> fadeObjs;
  List<Obj> animFadeObjs;
  Sprite finalSpr;

  void BeginDrag();
  void EndDrag();
  void LevelFinished1() { showFinish(sounds()); }

  bool isMixStart() const { return isDragStart; }

  void onStart() override;

 private:
  void ShowTool() override;
  void bringIn();
  void AnimFillUpdate0(float val) { fillUpdate(0, val); }
  void AnimFillUpdate1(float val) { fillUpdate(1, val); }
  void AnimFillUpdate2(float val) { fillUpdate(2, val); }
  void AnimFillUpdate3(float val) { fillUpdate(3, val); }
  void AnimFillUpdate4(float val) { fillUpdate(4, val); }
  void fillUpdate(int member, float val);
  void StopAnimation();
  void DoInvoke() { OnComplete(); }
};

}  // namespace game::kits
