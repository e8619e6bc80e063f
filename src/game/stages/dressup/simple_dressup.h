// A panel of props for one part of a character. It slides in, a hand shows the way, and each prop dragged onto the part
// becomes its look, until the done button closes the panel. The component sits on the panel; scene data binds its
// handlers.
#pragma once

#include <string>

#include "game/frame/settings_manager.h"
#include "game/prelude.h"

namespace game {

class SimpleDressup final : public Component {
 public:
  std::string levelMode;         // names this dress-up in the stored keys, and is itself the key of the style
  bool isDefaultStart = false;   // the panel starts by itself
  bool isFirstMove = false;      // it slides in before the hint,
  bool isLastHide = false;       // and out before OnComplete
  bool isSpriteSetMode = false;  // each choice is stored,
  bool isSpriteGetMode = false;  // and put on again at the start
  bool isSprChangeMode = false;  // the props are those of the stored style
  bool isPopMode = false;        // a part without a dummy pops in

  Obj part;
  Obj partDummy;       // optional: lies under the part, and keeps the old look while the new one fills in
  Obj endAnimObj;      // optional: shows the dropped prop in its state "Anim"
  Obj extra;           // optional: hides at the first drop
  float hitValue = 0;  // how near the part a prop must be dropped
  Ref<ParticleSystem> rewP;

  List<Obj> panelProps;  // each named with its index
  List<Obj> movePoses;   // where the panel is out of sight, and where it shows
  List<Sprite> partSprs;
  List<Sprite> dragSprs;       // optional: shown instead of the buttons' own while dragging
  List<Sprite> partTotalSprs;  // style after style
  Obj runObj;                  // follows the finger in place of the button
  Obj hand;

  Obj doneBtn;
  Obj nextBtn;
  Obj moreBtn;
  Obj hAd;  // optional
  Event OnComplete;

  void onStart() override;

  void StartPanel();
  void BeginDrag(Obj obj);
  void Drag();
  void EndDrag();
  void FromDone();
  void LevelEnd();

  // The stored style, or the default one.
  int style() const;

 private:
  std::string choiceKey() const;
  void StartHand();
  void SetPanelPropsSpr();
  void putOn();
  void fillIn();
  void FillUpdate(float value);
  void HideDummy();
  void DoLevelEnd();
  void DoInvoke();

  int curId = 0;
  bool isFirst = false;  // true from the first drop on
  Obj curObj;
  Ref<SettingsManager> settingsMngr;
};

}  // namespace game
