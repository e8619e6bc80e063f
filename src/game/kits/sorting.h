// Two sorting activities. In the first the child drags each item itself onto the target of its kind, and the item's
// tidy look appears where it belongs. In the second the child drags one tool, a basket or a truck, over the items: it
// picks up the first it comes near, shows it on itself, and drops it at the first target, where the next place in a row
// fills with it. Scene data binds the pointer events of the items, or of the tool, to the handlers here, and chains the
// next activity to `onCompleteDrag`.
#pragma once

#include <string>

#include "game/frame/settings_manager.h"
#include "game/prelude.h"

namespace game::kits {

class DragAndDropManager final : public Component {
 public:
  static constexpr float kReach = 3;  // a drop counts nearer than this to a target of its kind
  static constexpr float kSetupDelay = 1;

  List<Obj> DragObjects;  // in the order of their kinds
  List<Obj> DragHit;      // one target for each kind
  List<Obj> DragEndObjects;
  List<std::string> ItemSeparator;  // how many items of each kind, in decimal
  List<Obj> dustbinMovePoses;       // where the first target slides in from, and to
  Obj HandArrow;
  int handStartObj = 0;
  Obj dragPopup;
  Obj OuterParent;  // holds a dragged item
  Obj InnerParent;  // takes it back once it is let go
  Ref<Text> dragCountText;
  std::string LevelName;
  Ref<ParticleSystem> StarParticle;
  bool DragOnStart = true;
  bool EndObjectVisible = true;
  bool hideEndObjects = true;
  bool TutorialMode = true;
  bool CustomEndMode = false;
  bool isStartMove = false;
  bool isEndMove = false;
  bool isLastHide = false;
  bool Isonebyone = false;  // the items of a kind go in the order of their indices
  bool isFreezeMode = false;
  int freezeCount = 1;
  Event onCompleteDrag;

  int CompletedItems = 0;
  bool isFreeze = false;
  float dist = 0;

  void InitDragFunction();
  void beginDragItems(Obj obj);
  void onDragItems();
  void EndDragItems();

  void onStart() override;

 private:
  void startSetup();
  void checkDragItemEnd();

  Ref<SettingsManager> settingMngr;
  List<bool> isPlaced;
  Obj curObj;
  int curDragID = 0;
  int CurEndID = 0;
  Vec3 Pos;
  int curFreezeCount = 0;
};

class DragAndDropWithToolManager final : public Component {
 public:
  static constexpr float kPickReach = 0.5F;
  static constexpr float kDropReach = 2;
  static constexpr float kCarriedRatio = 130;

  List<Obj> DragObjects;
  List<Obj> DragHit;  // only the first takes the items; all pop in and out
  List<Obj> DragEndObjects;
  List<std::string> ItemSeparator;
  Obj DragTool;
  Obj ToolHit;       // optional: the point of the tool that picks things up
  Obj hitObjOnTool;  // shows what the tool carries
  Obj HandArrow;
  Ref<Text> countTxt;
  Ref<ParticleSystem> StarParticle;
  bool DragOnStart = true;
  bool hideEndObjects = true;
  bool TutorialMode = true;
  Event onCompleteDrag;

  int TotalDragItems = 0;
  int CompletedItems = 0;
  bool isCatched = false;
  float dist = 0;

  void beginDragTool(Obj obj);
  void onDragTool();
  void EndDragTool();

  void onStart() override;

 private:
  void InitDragFunction();
  void checkDragItemEnd();

  Ref<SettingsManager> settingMngr;
  Obj curObj;
  Vec3 Pos;
  bool isFirst = false;
  Sprite curSpr;
};

}  // namespace game::kits
