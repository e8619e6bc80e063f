// The doll cake with cones: the cream bowls become two rows on the sponge's top, each a place for a cone to pipe.
#include "scenes/sweets/doll_cake/onto_the_sponge.h"

#include <array>
#include <cstddef>
#include <vector>

#include "art/doll_cake.h"
#include "scenes/builders.h"
#include "scenes/props/hand.h"
#include "scenes/sweets/cake_steps/cake_steps.h"

namespace scenes {

void pipeOntoTheSponge(level6& level) {
  struct Row {
    float y;       // on the tin
    float reach;   // how high above the row, and below it, the nozzle still pipes onto it
    float centre;  // of that, up from the row
  };
  constexpr std::array kRows{Row{0.72F, 0.55F, 0.3F}, Row{0.36F, 0.5F, -0.4F}};
  constexpr float kScale = 0.75F;
  constexpr float kWidth = 2.8F;
  constexpr float kSecondRow = -0.24F;  // under a bowl's first row, in the row's own units
  std::vector<Vec2> hand;
  for (int i = 0; i < level.syringes.creamBowl.count() && i < static_cast<int>(kRows.size()); ++i) {
    const Row row = kRows[static_cast<std::size_t>(i)];
    const Obj place = level.syringes.creamBowl[i];
    place->setParent(level.tray);
    place->setLocalPosition({0, row.y});
    place->setScale({kScale, kScale, 1});
    place->disable<Graphic>();  // the glass bowl, its front and its shadow: none of them is on the cake
    for (int c = 2; c < place->childCount(); ++c) place->child(c)->hide();
    // A cone pipes two rows of kisses round the sponge, the second just under the first, as the skirt wears them.
    const Obj piped = place->child(SyringeStage::kConeCreamLayer);
    const Obj second = sprite(piped, art::doll_cake::kissRow[0], {.name = "secondRow", .at = {0, kSecondRow}});
    cake::looksLike(second, {piped}, art::doll_cake::kissRow, art::doll_cake::kissRow);
    const Ref<BoxShape> shape = place->get<BoxShape>();
    shape->size = Vec2{kWidth, 2 * row.reach} * (1 / kScale);
    shape->centre = Vec2{0, row.centre} * (1 / kScale);
    hand.push_back(level.tray->parent()->position().xy() + SyringeStage::kCupcakeRacks.tray.xy() + Vec2{0, row.y});
  }
  level.syringes.coneSprites = art::doll_cake::kissRow;
  // The tick stands on the counter between the rack and the tin, clear of the cone that pipes onto the sponge.
  constexpr Vec3 kTickOnTheCounter{105, -165};
  level.syringes.tickBtn4->setLocalPosition(kTickOnTheCounter);
  props::handClip(level.handIndi, "handiNidsmallBowls", hand);
}

}  // namespace scenes
