// The general placement kit: a child drags things onto their places. Each way of dropping is a pair of handlers that
// scene data binds to the things' begin-drag and end-drag events:
//
// - plain: thing k onto place k of `endObjs` (`BeginDrag` or `BeginDragRunObj`, `EndDrag`);
// - grouped: thing a-g onto any free place of group g (`BeginDragGroup`, `EndDragGroup`); with `levelMode` "Can" the
//   thing stays and paints each place it is dropped on with its own picture;
// - model: a thing dropped onto `model` (`EndDragModel`), or the thing itself carried there (`BeginDragObj`, `DragObj`,
//   `EndDragModelObj`), which finishes the activity at once;
// - feed: the one chosen thing onto `mouth`, where it shrinks away as it is eaten (`EndDragFeed`);
// - dress: after another drop, a thing that came nowhere near its place takes back its own picture (`EndDragDress`).
//
// When every place is filled, when the model gets its thing, and each time a thing has been eaten, `OnComplete` fires.
#pragma once

#include <string>

#include "game/kits/kit_drag.h"

namespace game::kits {

class SimpleDragManager final : public RunObjectKit, public GroupedEndSlots {
 public:
  static constexpr std::string_view kCanMode = "Can";
  static constexpr float kDressReach = 4;
  static constexpr float kEatTime = 5;

  Obj dragObjsParent;     // when set, its children are `dragObjs`; a thing that misses the model goes back under it
  Obj dragObjsEndparent;  // when set, a thing carried by itself is moved under it
  Obj EndObjParent;       // whose children `isBottomPlaced` reads
  Obj trayL, trayR;       // when set, the trays are dragged instead of the kit being shown and hidden
  Obj model;
  Obj mouth;
  Obj animFood;  // shows a thing being eaten
  std::string levelMode;
  bool isDefaultStart = false;
  List<Obj> endObjs;
  List<Obj> dragObjs;
  int dragObjsCount = 0;  // how many of `dragObjs` the start shows
  int curFoodId = 0;      // the only thing the mouth takes
  Event OnComplete;

  void StartDrag();
  void BeginDrag(Obj obj);
  // As BeginDrag, but things 3 and 4 are carried as the copy already looks.
  void BeginDragRunObj(Obj obj);
  void BeginDragGroup(Obj obj);
  void BeginDragObj(Obj obj);
  void DragRunObj() { Drag(); }
  void DragObj();
  void EndDrag();
  void EndDragGroup();
  void EndDragModel();
  void EndDragModelObj();
  void EndDragFeed();
  void EndDragDress();
  // The end of a thing being eaten.
  void FeedEndCheck();

  int placed() const { return count; }

  void onStart() override;

 private:
  void beginPlain(Obj obj, Look look);
  void EndCheck();
  void DoInvoke();
  void EndLevelActivity() { DoInvoke(); }
  // Whether every place numbered n in `EndObjParent` is filled.
  bool isBottomPlaced(int n) const;

  int count = 0;
  bool isEating = false;
};

}  // namespace game::kits
