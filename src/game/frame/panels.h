// Opens and closes pop-up panels with one common motion: the backdrop fades in while the box spins up from nothing.
// A panel is an object with an image, its backdrop, whose first child is the box. It is open while it is active.
//
// Opening what is open, and closing what is still moving, are ignored, so a double press restarts nothing.
#pragma once

#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace game {

class PanelHandler final : public Component {
 public:
  Obj privacyPanel;    // "Privacy"
  Obj moregamePanel;   // "Moregame"
  Obj bigAdPanel;      // "BigAd"
  Obj learnMorePanel;  // "Learn"

  // None for any other name.
  Obj ChoosePanel(std::string_view panel) const;
  void ShowPanel(std::string_view panel) { ShowPanel(ChoosePanel(panel)); }
  void HidePanel(std::string_view panel) { HidePanel(ChoosePanel(panel)); }
  void ShowPanel(Obj panel);
  void HidePanel(Obj panel);

  // The same spin, for an object without a backdrop.
  void ShowObj(Obj obj);
  void HideObj(Obj obj);
  // Slides an object in from, or out to, the world coordinate `amount` on the axis "x", "y" or "z". One that has slid
  // out is hidden and put back, ready for the next time.
  void ShowObj(Obj obj, std::string_view axis, Ease easeType, float amount, float time);
  void HideObj(Obj obj, std::string_view axis, Ease easeType, float amount, float time);

 private:
  struct SlideOut {
    Obj object;
    Vec3 startPos;
  };

  void spinOut(Obj box, Obj thenHide);
  void SetPosition(Obj obj);
  void HideMe(Obj obj) { obj->hide(); }
  void HideMeMove(Obj obj);

  Obj panelChild;  // the box of the panel that was opened or closed last
  std::vector<SlideOut> slideOuts_;
};

// Opens panels of its own through a handler, for buttons that sit apart from it.
class PanelControl final : public Component {
 public:
  Ref<PanelHandler> panelHndlr;
  Obj privacyPanel;
  Obj moregamePanel;
  Obj bigAdPanel;

  Obj ChoosePanel(std::string_view panel) const;
  void ShowPanel(std::string_view panel) { panelHndlr->ShowPanel(ChoosePanel(panel)); }
};

}  // namespace game
