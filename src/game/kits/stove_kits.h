// A cooking activity in two beats. The child drags a thing (a pan, a plate, a lid) onto its place, where it shows in
// its placed look; then presses a switch: the stove sizzles, or the mixer hums, bobs and changes what is in it, while a
// bar fills for five seconds. After that the switch can be pressed again, which switches off and fires the next of the
// scene's step events.
//
// `StoveSetup` and its twin `DragControl` differ in where they find the sound facade, in a plate that is carried as it
// looks, in the sounds and the mixer's contents, in which step the mixer fires, and in the twin's final group.
#pragma once

#include "game/kits/kit_drag.h"

namespace game::kits {

class StoveKit : public RunObjectKit, public FinishPanel {
 public:
  static constexpr float kReach = 4;
  static constexpr float kRunTime = 5;

  Obj arrow;   // points at the switch when it may be pressed
  Obj loader;  // the bar's frame, shown while the switch runs
  Obj bar;     // its fill grows from nothing in five seconds
  Obj doneBtn;
  Obj dragObj;    // popped in by EnableDragObj
  Obj targetObj;  // the thing's placed look
  Obj btn;        // the switch
  Obj fryP;       // shown while the stove is on
  Obj mixerP;     // bobs while the switch is on
  List<Obj> mixerItems;
  List<Sprite> btnsprs;  // off, on; or none to leave the switch's face alone
  List<Event> Steps;

  StoveKit() { hitValue = kReach; }

  void EnableDragObj();
  void BeginDragRunObj(Obj obj);
  void DragRunObj() { Drag(); }
  // A thing that only has to be placed.
  void EndDragPlate() { endRunDrag(false); }
  void EnableStove();
  void StoveControl();
  void MixerControl();
  void ShowDoneBtn();
  void LevelFinished1() { showFinish(facade()); }

  bool isOn() const { return isStoveOn; }
  int switchOffs() const { return count; }

  void onStart() override;
  void onFrame() override;

 protected:
  // The thing after which the switch is used.
  void endRunDrag(bool thenSwitch);
  virtual SettingsManager& facade() = 0;
  virtual bool isTwin() const = 0;
  virtual int switchOnSound() const = 0;
  // The twin looks its facade up once, as it starts.
  virtual void findFacade() {}

 private:
  void switchOn();
  void flip();

  bool isStoveOn = false;
  int count = 0;
  float posY = 0;
  int curId = 0;
};

class StoveSetup final : public StoveKit {
 public:
  int soundIndex = 0;  // the particle sound of switching on

  void EndDrag() { endRunDrag(true); }

 private:
  SettingsManager& facade() override { return sounds(); }
  bool isTwin() const override { return false; }
  int switchOnSound() const override { return soundIndex; }
};

class DragControl final : public StoveKit {
 public:
  List<Obj> groups;  // the second is shown at the end

  void EndDragCap() { endRunDrag(true); }
  void ShowFinalGroup();

 private:
  void findFacade() override;
  SettingsManager& facade() override { return *settingMngr; }
  bool isTwin() const override { return true; }
  int switchOnSound() const override;

  Ref<SettingsManager> settingMngr;
};

}  // namespace game::kits
