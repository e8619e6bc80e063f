// The doll cake: the rows of cream kisses and the pressed shapes round the doll's skirt.
#include "scenes/sweets/doll_cake/skirt_cream.h"

#include <array>
#include <cstddef>
#include <span>

#include "art/doll_cake.h"
#include "scenes/builders.h"
#include "scenes/sweets/cake_steps/cake_steps.h"

namespace scenes {
namespace {

using namespace cake;

// A row of cream kisses round the skirt, in the skirt's own units: how high, and how far out from the middle.
struct KissRow {
  float y;
  float reach;
};
constexpr std::array kRowsOfFour{KissRow{-1.08F, 1.5F}, KissRow{-2.02F, 2.05F}, KissRow{-2.6F, 2.25F},
                                 KissRow{-3.1F, 2.3F}};
// Two bowls each pipe two rows, so that the cream, not the bare sponge, covers her skirt from her waist to her hem:
// the top's cream round her waist, and the rim's round her hem.
constexpr std::array kRowsOfTwo{KissRow{-0.72F, 1.2F}, KissRow{-2.3F, 2.15F}};
constexpr std::array kSecondRowsOfTwo{KissRow{-1.5F, 1.75F}, KissRow{-3.08F, 2.3F}};
constexpr float kKissStep = 0.5F;
constexpr float kKissSag = 0.09F;  // of a row's reach

// What the child filled a bowl with, by syringe or by cone, is piped round the skirt: a row of kisses for each bowl,
// in its cream's colour. A bowl left empty leaves its row out. The kisses were squirted onto the batter, so the sponge
// wears them from the moment it leaves its tin, before the cone pipes the dress round them. `creams`: the looks that a
// bowl's layer takes.
void kissesFromBowls(const level6& level, const List<Obj>& bowls, int layer, std::span<const KissRow> rows,
                     const List<Sprite>& creams) {
  for (std::size_t i = 0; i < bowls.size() && i < rows.size(); ++i) {
    const KissRow row = rows[i];
    const int count = 1 + static_cast<int>(2 * row.reach / kKissStep);
    const float step = 2 * row.reach / static_cast<float>(count - 1);
    for (const Obj skirt : skirts(level)) {
      for (int k = 0; k < count; ++k) {
        // The row goes round the dome, so it dips at the front of the skirt and rises towards its sides.
        const float x = -row.reach + step * static_cast<float>(k);
        const float across = x / row.reach;
        const float y = row.y - kKissSag * row.reach * (1 - across * across);
        const Obj kiss = sprite(skirt, art::doll_cake::dressKiss[0], {.name = "kiss", .at = {x, y}, .lift = 2});
        looksLike(kiss, {bowls[i]->child(layer)}, creams, art::doll_cake::dressKiss);
      }
    }
  }
}

}  // namespace

std::array<Obj, 2> skirts(const level6& level) {
  return {level.finalCake->child(0), level.doll->child(level6::kDress)};
}

void kissesOnTheSkirt(const level6& level, Kisses how) {
  if (how == Kisses::squirted) {
    kissesFromBowls(level, level.syringes.creamBowl, SyringeStage::kCreamLayer, kRowsOfFour, art::doll_cake::dressKiss);
    return;
  }
  for (const std::span<const KissRow> rows : {std::span<const KissRow>{kRowsOfTwo}, {kSecondRowsOfTwo}}) {
    kissesFromBowls(level, level.syringes.creamBowl, SyringeStage::kConeCreamLayer, rows, art::doll_cake::kissRow);
  }
}

void shapesOnTheSkirt(const level6& level) {
  for (const Obj skirt : skirts(level)) {
    const Obj shapes = sprite(skirt, art::doll_cake::dressShapes, {.name = "shapes", .lift = 1});
    looksLike(shapes, {level.tray->child(CakeLevel::kTrayCream)}, {art::doll_cake::batterShapes},
              {art::doll_cake::dressShapes});
  }
}

}  // namespace scenes
