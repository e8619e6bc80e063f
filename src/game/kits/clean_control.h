// A whole cleaning in a fixed order of tools: brush the dirt off, lay the shampoo, rub it into foam, shower the foam
// away, dry. The order is a string of digits, one tool number a step. At each step one tool pops up (or, with icons,
// only its icon can be pressed), the child rubs with it until the shared bar is full, and the next step begins. After
// the last, the icon panel shrinks away and `OnComplete` fires.
//
// The tool numbers have fixed jobs: 0, 1 and 5 take dirt off their own lists, 2 is the shampoo bottle, dropped onto
// the blobs, 3 rubs the blobs into foam, 4 takes the foam off. In zoom mode tool 0 picks dirt off when it is let go.
#pragma once

#include <string>

#include "game/frame/settings_manager.h"
#include "game/kits/kit_drag.h"
#include "game/prelude.h"

namespace game::kits {

class CleanControl final : public Component, public FinishPanel {
 public:
  static constexpr int kRubbing = 0;
  static constexpr int kZoom = 5;
  static constexpr float kBottleReach = 7;
  static constexpr float kZoomReach = 1.5F;
  static constexpr float kFingerReach = 1;
  static constexpr float kFingerStep = 0.01F;
  static constexpr float kLayTime = 0.5F;
  static constexpr int kPuffsPerHit = 3;

  std::string cleaningOrder;
  List<Obj> cleanObjs;  // by tool number; each is named by its number
  bool isDefaultStart = false;
  bool isIconClean = false;
  List<Obj> cleanIconBtn;  // by tool number
  Obj panel;
  bool isPopupAvailable = false;
  List<Obj> popups;       // by tool number; entries may be empty
  List<int> soundIds;     // by step
  List<float> hitValues;  // by tool number
  List<float> fadeValues;
  List<bool> isParticleOnTypes;
  List<Ref<ParticleSystem>> cleanParticles;
  List<Sprite> cleanObjDragSprs;  // optional entries
  List<Obj> cleanObjAnimators;    // optional entries
  List<Obj> cleanObjHit;          // optional entries
  List<Obj> dustMinus;            // tool 0
  List<Obj> dustMinus1;           // tool 1
  List<Obj> dustMinus2;           // tool 5
  List<Obj> dustPlus;             // the foam
  List<Obj> shampMinus;           // the blobs that the foam takes over
  Obj shamppastParent;
  Obj animShamp;
  Obj runObj;
  Ref<ParticleSystem> rewP;
  int cleanId = kRubbing;
  Obj hand;
  Obj loader;
  Obj bar;
  bool isLastHide = false;
  Event OnComplete;

  int curStep = 0;
  int curID = 0;
  float scaleVal = 0;
  float dist = 0;

  void StartClean();
  void EnableObj(int n);
  void BeginDrag(Obj obj);
  void onDrag();
  void EndDrag();
  void EndDragZoom();
  void BeginDragShamp(Obj obj);
  void onDragShamp();
  void EndDragShamp();
  void onDragFinger();
  void LevelFinished();

  void onStart() override;

 private:
  void EnableBtn();
  bool ProgressEndCheck();
  void checkCleaningEnd();
  void DoInvoke();
  Routine AnimShamp();

  List<int> cleanOrderAry;
  List<bool> rub;
  Obj curObj;
  Vec3 Pos;
  Obj curObjHit;
  Sprite mySpr;
  List<Obj> shampPastes;
  Ref<SettingsManager> settingMngr;
};

}  // namespace game::kits
