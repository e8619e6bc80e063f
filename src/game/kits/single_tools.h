// Activities of one tool, dragged onto its target by the tool drag:
//
// - `DragToolControl`: the tool onto `endObj`, which then shows; the tool leaves.
// - `DragToolSingleSetup`: the same, but the tool fades out rather than going, keeps the angle it started with, and
//   leaves with its panel.
// - `DragToolControlWAnim`: the tool onto `endHit`; the animation objects play for `fadeTime` with a sound, and then
//   the tool goes, or stays showing its final picture.
// - `DragToolSetup`: several things, each onto its own end object, which shows faintly while its thing is dragged; the
//   activity ends once every end object shows.
#pragma once

#include "game/kits/tool_drag.h"

namespace game::kits {

class DragToolControl : public ToolDragKit {
 public:
  bool defaultStart = false;
  bool isDrop = false;  // a second drop sound in place of the reveal
  Obj endObj;

  void BeginDrag();
  void EndDrag();
  void LevelFinished1() { showFinish(sounds()); }

  void onStart() override;

 protected:
  void ShowTool() override;
  virtual void hideTool() { curObj->hide(); }
  virtual void CommonStep();
  virtual void DoInvoke();
  virtual float restAngle() const { return 0; }
};

class DragToolSingleSetup final : public DragToolControl {
 public:
  void onStart() override;

 private:
  void hideTool() override;
  void CommonStep() override;
  void DoInvoke() override;
  float restAngle() const override { return startRotZ; }

  float startRotZ = 0;
};

class DragToolControlWAnim final : public ToolDragKit {
 public:
  float fadeTime = 0;
  Obj endHit;  // the first of `animObjs` when not set
  List<Obj> animObjs;
  Sprite finalSpr;

  void BeginDrag();
  void EndDrag();
  void LevelFinished1() { showFinish(sounds()); }

  void onStart() override;

 private:
  void ShowTool() override;
  void StopAnimation();
  void DoInvoke() { OnComplete(); }
};

class DragToolSetup final : public ToolDragKit {
 public:
  bool defaultStart = false;
  bool ispopUp = false;
  List<Obj> dragObjs;     // named "0", "1", ... when the component starts
  List<Obj> dragHitObjs;  // each thing's working point, where set
  List<Obj> endObjs;
  List<Obj> gridObjs;   // each hidden when its thing is placed
  List<Obj> movePoses;  // where the panel slides in from, and where it rests
  Obj panel;            // the kit's own object when not set
  // Each thing's face while dragged, and the animation that runs then, where set.
  List<Sprite> dragSprs;
  List<Obj> animators;

  void BeginDrag(Obj obj);
  void EndDrag();
  void LevelFinished1() { showFinish(sounds()); }

  int shown() const { return count; }

  void onStart() override;

 private:
  void ShowTool() override;
  void CommonStep();
  void DoInvoke() { OnComplete(); }
  void onNameChange();
  Obj slider() const { return panel ? panel : object(); }

  int curId = 0;
  int count = 0;
};

}  // namespace game::kits
