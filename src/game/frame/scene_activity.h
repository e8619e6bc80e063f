// The step controller of a small activity that is put together in scene data. An arrow marks the present step's object,
// and only that one can be touched. The scene binds its buttons and drags to the operations here, and strings its story
// together as `activities`, of which the next one runs whenever a `WithFun` motion ends.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class SceneActivity final : public Component {
 public:
  List<Obj> objs;  // the steps' objects, in order
  Obj arrow;
  Obj hand;  // hidden when a drag begins
  List<Event> activities;
  List<Obj> popups;  // one for each grade, and for each step that uses ShowPopup
  Obj bg;            // optional
  List<Sprite> bgSprs;

  Obj startPos;  // where moves come from and go to
  float moveTime = 1;

  Obj dragEndObj;
  float hitValue = 1;  // a drop counts when it is closer to `dragEndObj` than this
  Obj dragParent;      // optional: holds what is being dragged, in front of the rest
  Event dropped;

  Obj nextBtn;
  Obj winParticle;            // optional
  bool isFinalLevel = false;  // finishing opens the next entry of the level menu
  List<Obj> Doors;            // two images

  int stepCount = 0;
  int activityCount = 0;

  // Steps.
  void EnableObj();
  void GotoNextstep();
  void LevelFinished1();
  void ShowPopup();
  void GotoActivity();
  // For a scene to bind where it has nothing to do.
  void LevelDone() {}

  // The object goes back to where it was picked up, hit or miss; a hit hides it.
  void BeginDrag(Obj obj);
  void onDrag();
  void EndDrag();

  // In from `startPos`, out to it, popping up and shrinking away.
  void MoveObj(Obj obj) { moveIn(obj, {}); }
  void MoveObjWithFun(Obj obj) { moveIn(obj, nextActivity()); }
  void MoveToObj(Obj obj) { moveOut(obj, {}); }
  void MoveToObjWithFun(Obj obj) { moveOut(obj, nextActivity()); }
  void ShowObj(Obj obj) { grow(obj, {}); }
  void ShowObjWithFun(Obj obj) { grow(obj, nextActivity()); }
  void HideObj(Obj obj) { shrink(obj, {}); }
  void HideObjWithFun(Obj obj) { shrink(obj, nextActivity()); }

  void PlayParticleSound(int n);
  void StopSounds();

  // Opens both doors, and then goes to the title.
  void opendoor();
  void LoadScene(const std::string& str);

  void onStart() override;

 private:
  Callback nextActivity();
  void moveIn(Obj obj, Callback then) const;
  void moveOut(Obj obj, Callback then) const;
  static void grow(Obj obj, Callback then);
  static void shrink(Obj obj, Callback then);
  void FillUpdate(float val);
  void FillUpdate1(float val);
  void LoadHome();

  Obj curObj;
  Vec3 Pos;
  Obj tempParent;
  int childIndex = 0;
};

}  // namespace game
