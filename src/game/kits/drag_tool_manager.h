// One tool, dragged over a set of things: the first thing its pick point comes near is picked up and carried, shown on
// the tool, and releasing the tool near the drop place puts it on the next end item in turn (or, in individual mode,
// on whichever free end item the tool is released near). A counter shows how many are done. After as many deliveries as
// there are end items the tool goes, a panel may slide out, and `OnComplete` fires.
#pragma once

#include "game/kits/kit_drag.h"

namespace game::kits {

class DragToolManager final : public Component, public FinishPanel {
 public:
  Obj toolObj;
  Obj toolHitObj;  // an image on the tool: the pick point, and the thing carried
  List<Obj> items;
  List<Obj> endItems;
  Obj dropPos;  // where the ordered mode drops; also where the hint points once something is picked up
  bool isIndividualEndHitMode = false;
  float pickHitValue = 0;
  float dropHitHitValue = 0;
  Obj moveObj;          // slides in at the start and out at the end
  List<Obj> movePoses;  // away, and at rest
  bool isDefaultStart = false;
  bool isFirstMove = false;
  bool isLastMove = false;
  bool isLastHide = false;
  Ref<Text> countTxt;
  Obj hand;
  Ref<ParticleSystem> rewP;
  Event OnComplete;

  void StartDragTool();
  void ToolBeginDrag();
  void ToolDrag();
  void ToolEndDrag();
  void LevelFinished1() { showFinish(*settingsMngr); }
  void DishCooked() { log::debug("Dish Cooked"); }

  int delivered() const { return curStep; }
  bool carrying() const { return isCatched; }

  void onStart() override;

 private:
  void UpdateCountTxt();
  void HitActivity();
  void PlayReveal(Obj obj);
  void DoInvoke();
  bool delivered(Obj endItem);

  int curStep = 0;
  int totalCount = 0;
  Vec3 toolstartPos;  // local
  Vec3 pos;           // where the tool goes back to after a drop that delivers nothing
  bool isCatched = false;
  bool isFirst = false;
  Sprite curSpr;
  List<bool> isPlaced;
  Obj curObj;
  Obj hitObj;
  float dist = 0;
  Ref<SettingsManager> settingsMngr;
};

}  // namespace game::kits
