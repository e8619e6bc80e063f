// One cleaning tool: a sponge, a brush, a towel, a comb or a shampoo bottle that the child rubs over a character or a
// thing until the bar is full. The dirt is a list of pictures whose canvas-group alpha is how dirty they are. While the
// tool rubs, the character's eyes close, the handheld may hum and the tool's bubbles fly; when it is done a thought
// bubble pops up and `OnComplete` chains the next activity. The tool can also put things on (plus mode), let dirt drop
// off (falling mode), lay blobs of shampoo that the finger then rubs in, or pick things off one drop at a time (zoom).
//
// `CleanToolControl` and `CleanToolSetup` are twins; the refined one keeps the tool's own tilt, shows an arrow and
// companions with the tool, gives the tool a finished face, and hides itself rather than the tool when it is done.
#pragma once

#include "game/frame/dream_control.h"
#include "game/frame/eyes.h"
#include "game/kits/kit_drag.h"
#include "game/prelude.h"

namespace game::kits {

class CleanToolBase : public Component, public FinishPanel {
 public:
  // What `cleanId` says the tool is.
  static constexpr int kPlainTool = 0;
  static constexpr int kShampooBottle = 1;
  static constexpr int kShampooFinger = 2;
  static constexpr int kZoom = 5;
  static constexpr float kFingerReach = 0.5F;
  static constexpr float kLayTime = 0.7F;  // for each blob of shampoo, and for the bottle's way to the next

  List<Obj> dust;
  List<Obj> dust1;  // optional: the clean look, coming through as the dirt goes
  bool isPlusMode = false;
  bool isRigBodyMode = false;  // each dirt has a FallingBody
  float fadeValue = 0;         // in falling mode: how long each frame of rubbing counts
  float hitValue = 0;
  Obj toolHit;  // optional: the tool's working point
  int cleanId = kPlainTool;
  int soundIndex = 0;
  bool isVibrate = false;
  Ref<ParticleSystem> cleanParticle;
  bool isParticleOnType = false;  // otherwise each hit also puffs `particleEmitRate` particles
  int particleEmitRate = 0;
  List<Ref<EyeBlinkControl>> eyes;
  Ref<DreamControl> dreamCtrl;
  Obj loader;
  Obj bar;
  Obj myPart;  // optional: its alpha follows the progress
  Obj hand;
  Obj arrow;     // marks the first blob for the finger
  Obj animator;  // optional: animates only while the tool is held
  Sprite dragSpr;
  Obj dragParent;
  Obj shamppastParent;  // the shampoo blobs, for a tool without dirt
  Obj bloodParent;      // marks under the blobs, one for each
  Obj animShamp;        // the pouring bottle
  Obj runObj;           // the finger's invisible marker
  Ref<ParticleSystem> rewP;
  bool defaultStart = false;
  bool isFirstMove = false;  // the tool's holder slides in from `startPos`
  Obj startPos;
  Obj myPopup;  // shown in place of the tool, for something else to start it
  bool isLastHide = false;
  bool isLastMove = false;  // with isLastHide: the holder slides out to `startPos`
  Event OnComplete;
  // The refined twin's own.
  float rotZ = 0;
  Sprite endSpr;
  List<Obj> enableObjs;

  float scaleVal = 0;
  float dist = 0;
  float dustRigCount = 0;
  bool isCleanStart = false;

  void StartCleanTool();
  void BeginDrag();
  void onDrag();
  void EndDrag();
  void EndDragZoom();
  void BeginDragShamp(Obj obj);
  void onDragShamp();
  void EndDragShamp();
  void BeginDragfinger();
  void onDragFinger();
  void EndDragFinger();
  void LevelFinished1();

  void onStart() override;

 protected:
  explicit CleanToolBase(bool refined) : refined_(refined) {}

 private:
  void ShowTool();
  bool rubStep();
  bool fallStep();
  bool ProgressEndCheck();
  void DoInvoke();
  void DoInvoke1();
  void DestroyRigObj(int n);
  Routine AnimShamp();
  void startRubbing();
  void restoreTool();

  bool refined_;
  bool fingerLive_ = false;
  float rigBodyHitTime = 1;
  float loadingend = 0.98F;
  float startRotZ = 0;
  Obj curObj;
  Obj curHitObj;
  Obj endObj;
  Vec3 Pos;
  Sprite mySpr;
  Obj tempParent;
  int childIndex = 0;
  List<float> dustHitTimes;
  List<Obj> shampPastes;
  List<Obj> bloods;
};

class CleanToolControl final : public CleanToolBase {
 public:
  CleanToolControl() : CleanToolBase(false) {}
};

class CleanToolSetup final : public CleanToolBase {
 public:
  CleanToolSetup() : CleanToolBase(true) {}
};

}  // namespace game::kits
