// A bowl that is seen to empty as it pours: its batter sinks while what it pours into rises, so the batter is seen to
// move and not to double.
#pragma once

#include <algorithm>

#include "game/recipe/stages/batter.h"
#include "scenes/stage.h"

namespace scenes::bakery {

class EmptiesInto final : public Component {
 public:
  Obj contents;  // of the bowl
  Obj filling;   // what it pours into

  void onLateFrame() override {
    const float poured = std::min(filling->alpha(), 1.0F);
    if (poured > 0) contents->setAlpha(std::min(contents->alpha(), 1 - poured));
  }
};

inline void emptiesInto(Obj contents, Obj filling) {
  const auto empties = contents->add<EmptiesInto>();
  empties->contents = contents;
  empties->filling = filling;
}

// The mixing bowl's batter, as it is poured into the tray.
inline void emptiesIntoTheTray(const game::BatterStage& batter) {
  emptiesInto(batter.bowl->child(game::BatterStage::kBatterLayer), batter.tray->child(game::BatterStage::kTrayBatter));
}

}  // namespace scenes::bakery
