// A dress-up screen. One panel lists the parts of a model, a second shows the chosen part's props, and a prop dragged
// onto the model is put on. Scene data binds every handler, and switches the optional features on.
//
// Every prop has one id, its index in the sprite and colour lists, and each part owns a block of `panel3PropsCount` of
// them. The panels either scroll or turn pages; a paged prop panel shows a part's block one group at a time.
#pragma once

#include <string>

#include "game/frame/obj_manager.h"
#include "game/prelude.h"

namespace game {

class DressupManagerWOVideoAd final : public Component {
 public:
  // For ShowPanel3Props, in place of a part.
  static constexpr int kNextGroup = -1;
  static constexpr int kPreviousGroup = -2;
  // How far the contents of the two scrolling panels travel.
  static constexpr float kPartScroll = 500;
  static constexpr float kPropScroll = 470;

  inline static Ref<DressupManagerWOVideoAd> Instance;

  std::string levelMode;                    // names this dress-up in the stored keys
  bool isDummyLevel = false;                // only shows the stored choices
  bool defaultStart = false;                // the part panel opens by itself
  bool isSpriteSetMode = false;             // each choice is stored,
  bool isSpriteGetMode = false;             // and put on again at the start
  bool isNeededToReception = false;         // each choice is handed on in CommonManager::dress
  bool isAdditionlDressup = false;          // the done button does not wait for every part
  bool isLastHide = false;                  // this object hides when the dress-up is finished
  bool isruntimePropSprChangeMode = false;  // the stored grade is read

  // The model. These lists go by part; a dummy lies under its part, and keeps the old look while the new one fills in.
  List<Obj> modelParts;
  List<Obj> modelPartsDummy;
  List<Obj> extras;  // second images that follow the parts' sprites
  List<Obj> extraDummyies;
  List<int> dressPartIds;  // parts without a dummy that change at once instead of popping in
  List<int> colorPartIds;  // parts that take a prop's colour instead of its sprite
  float hitValue = 0;      // how near its part a prop must be dropped
  Ref<ParticleSystem> rewardParticle;

  Obj extra;  // the eye that is recoloured, or the template of a free copy
  bool isEyeClrChangeMode = false;
  int eyeChangPartId = 0;
  bool isRuntimeObjCreateMode = false;
  int runtimeObjPartId = 0;  // the part whose props are placed as free copies,
  float runObjHitVal = 0;    // this near to it

  // The props, by id.
  int panel3PropsCount = 0;
  List<Sprite> modelPropsSpr;
  List<Sprite> panel3PropsSpr;  // on the buttons; an empty one is taken from modelPropsSpr
  List<Color> modelPropsClrs;
  List<Color> eyeClrs;
  List<int> nonDragableIds;

  // The paged panels: 2 shows the parts and 3 the props. Both have an animator with the triggers "In" and "Out".
  Obj panel2;
  Obj panel2G1;
  Obj panel2G2;
  Obj panel3;
  Obj p3BtnUp;
  Obj p3BtnDown;
  Obj Panel3PropsParent;       // its children are the prop slots, each with an image and an ObjManager
  List<std::string> p3Groups;  // by part, a digit for the size of each group: "433"
  List<float> propsGaps;
  List<int> IndividualPropSize;     // by part, the size ratio of its buttons,
  bool AutoButtonPosition = false;  // unless CommonManager sizes them

  // The scrolling panels.
  bool isScrollAvailable = false;
  Obj panel2S;
  Obj panel2Content;
  Obj p2BtnUp;
  Obj p2BtnDown;
  Obj panel3S;        // its animator has the state "Pane3Anim"
  Obj panel3Content;  // its children are the prop slots
  Obj p3BtnUpS;
  Obj p3BtnDownS;

  // Locked props. A cover has an ObjManager, and a first child that is laid over the prop.
  bool isRewardAvailable = false;
  List<int> rewardIds;
  Obj rewardBtnsParent;  // holds the covers that are not in use
  Vec2 rewardBtnOffset;  // of a cover from its prop
  Obj curRewardBtn;      // the cover that RewardUnlock takes away

  Obj doneBtn;
  Obj nextBtn;
  Obj winParticle;
  List<Event> bgMove;  // by part, raised when it is chosen
  Event OnComplete;

  void onWake() override { Instance = this; }
  void onStart() override;

  void StartDressup();
  // Turns to page 0 or 1 of the parts.
  void ShowPanel2Group(int n);
  void ShowPanel3Props(int partID);
  // These jump a scrolling panel to its start for 0, and otherwise to its end.
  void ShowPanel2Content(int n);
  void ShowPanel3Content(int n);
  // These show the arrows that the scroll bar's value calls for.
  void Scroll2(Ref<Scrollbar> bar);
  void Scroll3(Ref<Scrollbar> bar);

  void OnClick(Obj obj);
  void BeginDrag(Obj obj);
  void OnDrag();
  void EndDrag();
  void BeginDragDublicateObj(Obj obj);
  void OnDragDublicateObj();
  void EndDragDublicateObj();

  // Unlocks the prop under `curRewardBtn` for good.
  void RewardUnlock();
  void VideoAdAvailable();

  // Whether a prop has been dropped on the part in this visit.
  bool isPartCompleted(int part) const { return isPartsCompleted[part]; }
  void HidePanels();
  void LevelFinished();
  void LevelFinished1();

 private:
  // dressup_manager.cpp
  void StartInitiate();
  void LevelInitiate();
  std::string choiceKey(int part) const;
  int storedChoice(int part) const;
  void applyStoredChoices();
  void LevelDoneCheck();
  void LevelDone();
  bool isColorPart(int part) const;
  Obj dummyOf(int part) const;
  Ref<ObjManager> recordOf(int slot) const;

  // dressup_panels.cpp
  void jumpScroll(Obj content, float end, Obj up, Obj down, bool toEnd);
  void followScroll(Ref<Scrollbar> bar, Obj up, Obj down) const;
  void EnableScroll();
  void resetSlots();
  void SetPanel3PropsSprites();
  void showProp(int slot, int id);
  void stackSlots(float column);
  void DragCheck();

  // dressup_drops.cpp
  void placeCopy();
  void putOn(int id);
  void changeLook(int id);
  void fillIn(int part);
  void FillUpdate(int part, float value);
  void FillUpdateExtra(int part, float value);
  void HideDummy(int part);
  void HideExtrDummy(int part);
  void HideDummyColor(int part);
  void restartSparkle() const;
  void revealAt(Obj place) const;

  // dressup_rewards.cpp
  std::string rewardKey(int rewardSlot) const;
  void RewardSetup();
  void RewardCheck();
  bool isLocked(int id) const;
  void coverProp(Ref<ObjManager> prop, Obj cover) const;
  void putAway(Obj cover) const;

  int Grade = 0;
  int curPartID = 0;
  int curP3GID = 0;
  int curItemCount = 0;
  bool scrollable = false;
  bool isVideoAdAvailable = false;
  Obj curObj;
  Ref<ObjManager> curObjMngr;
  Vec3 startPos;  // local, since the panel may slide or scroll while its prop is away
  List<Obj> slots_;
  List<Obj> rewardBtns;
  List<int> rewardChecks;
  List<bool> isPartsCompleted;
};

}  // namespace game
