// Grouped placement with a screwdriver, in two stages. First the child drags things named a-g onto free places of
// their group; when every place is filled, the first entry of the kit's event list fires. Then scene data brings the
// screwdriver: its tip dropped on an unfastened place of group 0 (or 1) turns a screw there for two seconds, and when
// the group is fastened the second entry fires.
//
// `DragGroupTool` and `ScrewSetup` are twins: the second hides its places and things when it starts, shows its own
// screwdriver, and whirrs as a screw turns.
#pragma once

#include "game/kits/kit_drag.h"

namespace game::kits {

class ScrewKit : public RunObjectKit, public GroupedEndSlots, public FinishPanel {
 public:
  static constexpr float kScrewTime = 2;

  Obj screwDriver;
  Obj screwDriverHit;       // its tip
  List<Obj> screwAnimObjs;  // a turning screw for each place number, shared by groups 0 and 1
  bool isDefaultStart = false;
  bool isOnebyone = false;  // a group takes things only once the group before it is full
  List<Obj> endObjs;        // counted by the end check, but nothing fills them
  List<Obj> dragObjs;

  void StartDrag();
  // A plain begin, which no end handler of these kits reads.
  void BeginDrag(Obj obj);
  void BeginDragGroup(Obj obj);
  void EndDragGroup();
  // The screwdriver, dragged by itself.
  void BeginDragObj(Obj obj);
  void DragObj();
  void EndDragDriver() { fasten(0); }
  void EndDragDriver1() { fasten(1); }
  void LevelFinished1() { showFinish(sounds()); }

  void onStart() override;

 protected:
  // The entries: 0 when every place is filled, 1 when a group is fastened.
  virtual List<Event>& events() = 0;
  virtual bool isScrewSetup() const = 0;
  // Pops the screwdriver in, with the hint towards group 0's first place.
  void showDriver();
  void DoInvoke();

 private:
  void EndCheck();
  void EndLevelActivity() { events()[0](); }
  void fasten(int g);
  void HideScrewAnim() { unscrew(0); }
  void HideScrewAnim1() { unscrew(1); }
  void unscrew(int g);

  List<int> groupObjCount;
  List<bool> isGroupPlaced;
  int count = 0;
  int curI = 0;
};

class DragGroupTool final : public ScrewKit {
 public:
  List<Event> OnComplete;

 private:
  List<Event>& events() override { return OnComplete; }
  bool isScrewSetup() const override { return false; }
  // Nothing in the kit calls these: scene data shows the screwdriver.
  void EnableScewDriver() { showDriver(); }
};

class ScrewSetup final : public ScrewKit {
 public:
  List<Event> Steps;

  void EnableScewDriver() { showDriver(); }

 private:
  List<Event>& events() override { return Steps; }
  bool isScrewSetup() const override { return true; }
};

}  // namespace game::kits
