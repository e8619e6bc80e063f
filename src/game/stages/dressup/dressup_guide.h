// Leads a child who cannot read through a dress-up: a ring marks the chosen part, a star each dressed one, and after a
// quiet moment a hand shows what to do next. It only watches the manager, and changes nothing in it.
#pragma once

#include "game/prelude.h"
#include "game/stages/dressup/dressup_manager.h"

namespace game {

class DressupGuide final : public Component {
 public:
  Ref<DressupManagerWOVideoAd> manager;
  // By part: its button, and the two marks on that.
  List<Obj> partButtons;
  List<Obj> rings;
  List<Obj> stars;
  List<Obj> partArrows;  // bring the other parts into view
  Obj shelf;             // where the hand starts to show a drag
  Obj hand;              // its fingertip is at its position

  void choose(int part);

  void onFrame() override;
  void onDisable() override;

 private:
  Obj nextButton() const;

  int chosen_ = -1;
  float quietTime_ = 0;
};

}  // namespace game
