// A rubbing tool that stays within a frame, a sponge on a face or a comb in fur, and that serves one activity after
// another: each start picks, by how many activities are done, which pictures it works on and whether it takes them off
// or puts them on. At 98 % it stops and fires that activity's event. The character's eyes close while it rubs.
#pragma once

#include "game/frame/eyes.h"
#include "game/prelude.h"

namespace game::kits {

class DragLimitControl final : public Component {
 public:
  static constexpr float kEdgeGap = 0.1F;

  bool defaultStart = false;
  // The tool stays strictly inside these, in world units.
  float leftL = 0;
  float rightL = 0;
  float downL = 0;
  float upL = 0;
  List<Obj> dust;   // the first activity's pictures
  List<Obj> dust1;  // optional partners, moved the other way
  List<Obj> dustGroup;
  List<Obj> dustGroup1;
  List<Obj> dustGroup2;
  bool isPlusMode = false;
  int activityCount = 0;
  List<Event> activities;  // one for each activity, fired when it is done
  float hitValue = 0;
  float fadeValue = 0;
  Obj toolHit;
  bool isResetPosition = false;
  int soundIndex = 0;
  Ref<ParticleSystem> cleanParticle;
  bool isParticleOnType = false;
  int particleEmitRate = 0;
  List<Ref<EyeBlinkControl>> eyes;
  List<Obj> enableObjs;
  Obj hand;
  Obj loader;
  Obj bar;
  Obj myPart;

  bool isCleanStart = false;
  float scaleVal = 0;
  float dist = 0;

  void StartTool() { ShowTool(); }
  void BeginDragObj(Obj obj);
  void DragObj();
  void EndDragObj();

  void onStart() override;

 private:
  void ShowTool();
  bool ProgressEndCheck();
  void GotoActivity();
  bool inside(Vec3 at) const;

  Obj curObj;
  Vec3 startPos;
  Obj curHitObj;
  Obj endObj;
};

}  // namespace game::kits
