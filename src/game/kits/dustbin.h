// Throwing things away: a dustbin slides in, the child drags the rubbish into it (its lid opens as something comes
// near), each thing thrown in bursts into stars, shows its end look and counts up, and when all are in the dustbin
// slides out and `onCompleteDrag` chains the next activity. Things may come in kinds, each with a dustbin of its own.
//
// It finds its dustbins and their places among its own children: "Dustbin" (the first with a child "Lid"),
// "DustBinOutPos" and "DustBinInPos".
#pragma once

#include <string>

#include "game/prelude.h"

namespace game::kits {

class DustbinCleanup final : public Component {
 public:
  static constexpr std::string_view kDustbinName = "Dustbin";
  static constexpr std::string_view kLidName = "Lid";
  static constexpr std::string_view kOutName = "DustBinOutPos";
  static constexpr std::string_view kInName = "DustBinInPos";
  static constexpr float kReach = 3;
  static constexpr float kLidAngle = 40;
  static constexpr float kLidTime = 1;
  static constexpr float kSlideTime = 1;

  Obj DragObjectParent;
  Obj DragEndObjectParent;
  List<std::string> ItemSeparator;  // how many things of each kind, in decimal; empty for one kind
  bool DragOnStart = true;
  bool hideEndObjects = true;
  bool EndObjectVisible = true;
  bool TutorialMode = true;
  Obj HandArrow;
  int handStartObj = 0;
  Obj dragPopup;
  bool isStartMove = false;
  bool isEndMove = false;
  bool CanLidAnimMode = false;
  bool ReverseOpen = false;
  Obj OuterParent;
  Ref<ParticleSystem> StarParticle;
  Ref<Text> dragCountText;
  bool CustomEndMode = false;
  std::string LevelName;
  bool isFreezeMode = false;
  bool isFreeze = false;
  int freezeCount = 1;
  Event onCompleteDrag;
  bool isLastHide = false;
  bool isSelfOff = false;
  int CompletedItems = 0;

  List<Obj> DragObjects;
  List<Obj> DragEndObjects;
  List<Obj> DragHit;
  List<Obj> dustbinMovePoses;
  Obj DustbinLid;
  int TotalDragItems = 0;
  int RemainingItems = 0;
  float dist = 0;
  // The end look shown last, in any dustbin activity.
  inline static Obj curEndObj;

  void InitDragFunction();
  void beginDragItems(Obj obj);
  void onDragItems();
  void EndDragItems();
  void selfOFF();

  void onStart() override;

 private:
  void preSetMethods();
  void startSetup();
  void checkDragItemEnd();
  void showCount() const;

  List<int> tempArr;
  int curDragID = 0;
  int CurEndID = 0;
  Obj curObj;
  Vec3 Pos;
  Obj tempParent;
  int childIndex = 0;
  int curFreezeCount = 0;
};

}  // namespace game::kits
