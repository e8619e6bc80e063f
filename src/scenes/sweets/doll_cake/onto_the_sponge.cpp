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
    float across;  // how wide the row is drawn, round the dome where it is piped
    float reach;   // how high above the row, and below it, the nozzle still pipes onto it
    float centre;  // of that, up from the row
  };
  // The rows go round the sponge's dome from near its top down to the rim, in the order the skirt wears them: the
  // first bowl's two rows above the second's, each wider than the one above.
  constexpr std::array kRows{Row{0.98F, 0.6F, 0.55F, 0.04F}, Row{0.56F, 0.8F, 0.5F, -0.6F}};
  constexpr float kScale = 0.75F;
  constexpr float kWidth = 2.8F;
  constexpr Vec2 kSecondRow{0, -0.28F};  // under a bowl's first row, in the row's own units
  constexpr float kSecondWider = 1.15F;
  std::vector<Vec2> hand;
  for (int i = 0; i < level.syringes.creamBowl.count() && i < static_cast<int>(kRows.size()); ++i) {
    const Row row = kRows[static_cast<std::size_t>(i)];
    const Obj place = level.syringes.creamBowl[i];
    place->setParent(level.tray);
    place->setLocalPosition({0, row.y});
    place->setScale({row.across, kScale, 1});
    place->disable<Graphic>();  // the glass bowl, its front and its shadow: none of them is on the cake
    for (int c = 2; c < place->childCount(); ++c) place->child(c)->hide();
    // A cone pipes two rows of kisses round the sponge, the second just under the first, as the skirt wears them.
    const Obj piped = place->child(SyringeStage::kConeCreamLayer);
    const Obj second = sprite(piped, art::doll_cake::kissRow[0],
                              {.name = "secondRow", .at = kSecondRow, .scale = {kSecondWider, 1}, .lift = 1});
    cake::looksLike(second, {piped}, art::doll_cake::kissRow, art::doll_cake::kissRow);
    const Ref<BoxShape> shape = place->get<BoxShape>();
    shape->size = Vec2{kWidth / row.across, 2 * row.reach / kScale};
    shape->centre = Vec2{0, row.centre / kScale};
    hand.push_back(level.tray->parent()->position().xy() + SyringeStage::kCupcakeRacks.tray.xy() + Vec2{0, row.y});
  }
  level.syringes.coneSprites = art::doll_cake::kissRow;
  // The tick stands on the counter between the rack and the tin, clear of the cone that pipes onto the sponge.
  constexpr Vec3 kTickOnTheCounter{105, -165};
  level.syringes.tickBtn4->setLocalPosition(kTickOnTheCounter);
  props::handClip(level.handIndi, "handiNidsmallBowls", hand);
}

}  // namespace scenes
