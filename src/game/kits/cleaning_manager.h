// A whole room to clean, in two parts. First the child tidies: each loose thing is dragged to the place of its kind,
// where its tidy look appears, and a counter counts up. Then the cleaning tools come one by one, in the order of a
// string of digits, to dust, spray, wipe, mop and polish until the shared bar is full. A clock on the wall shows the
// real time all along. Scene data binds the drags, and chains on `onCompleteDragItem` and `onCompleteCleaning`.
//
// The tools' jobs: 0 dusts (once only), 1 sprays water on, 2 wipes the water and the mud under it off, 3 mops the
// floor, and 6, 8 and 9 put a polish on; the other numbers rub nothing.
#pragma once

#include <string>

#include "game/frame/settings_manager.h"
#include "game/prelude.h"

namespace game::kits {

class CleaningManager final : public Component {
 public:
  static constexpr float kPlaceReach = 2;
  static constexpr float kFramePopTime = 2;
  static constexpr float kToolPopTime = 0.7F;
  static constexpr float kIconPopTime = 1;
  static constexpr float kHandPass = 1.5F;

  bool isSelfStart = true;
  bool isDragObjAtStart = true;
  bool proceedToClean = true;
  Obj popup;
  List<Obj> DragObjects;
  List<std::string> dragItemsSeperator;  // how many things of each kind, in decimal
  List<Obj> DragHit;
  List<Obj> DragEndObjs;
  Ref<ParticleSystem> StarParticle;
  Ref<Text> dragCountText;
  Obj handArrow;
  bool isPopupAvailable = false;
  Obj dragItemPopup;
  Event onCompleteDragItem;
  std::string cleaningOrder;
  List<Obj> CleanObjects;  // by tool number
  List<Obj> CleanHit;      // entries may be empty
  List<Obj> CleanPopup;
  bool isIconClean = false;
  List<Obj> cleanIconBtn;
  Obj cleanObjPanel;
  List<Ref<ParticleSystem>> CleanParticle;
  int soundStartIndex = 0;
  List<Obj> dust1;
  List<Obj> sprayWater;
  List<Obj> dirtyMud;
  List<Obj> floorWater;
  List<Obj> dummy;
  Obj loader;
  Obj bar;
  Event onCompleteCleaning;
  Obj secondStick;
  Obj MinuteStick;
  Obj HourStick;

  int hours = 0;
  int mins = 0;
  int secs = 0;
  int dragCount = 0;
  int curBtn = 0;
  int curID = 0;
  int showerMode = 0;
  float scaleVal = 0;
  float dist = 0;

  void beginDragItems(Obj obj);
  void onDragItems();
  void EndDragItems();
  void startCleaningProcess();
  void EnableObj(int n);
  void BeginClean(Obj obj);
  void onDrag();
  void EndClean();

  void onStart() override;

 private:
  void InitGame();
  void GetDate();
  void checkDragItemEnd();
  void EnableBtn();
  bool ProgressEndCheck();
  void checkCleaningEnd();
  void showParticles(bool shown) const;

  Ref<SettingsManager> settingMngr;
  List<int> tempArr2;
  List<bool> rub;
  Obj curObj;
  Vec3 Pos;
  Obj curCleanHit;
  int curDragID = 0;
  int curEndID = 0;
};

}  // namespace game::kits
