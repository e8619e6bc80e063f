// The bites that the diners take out of a decorated cake.
#include <array>

#include "art/bakery.h"
#include "scenes/sweets/bakery/bakery.h"
#include "scenes/sweets/bakery/eaten_from_the_top.h"

namespace scenes::bakery {
namespace {

// Where the columns of a cake eaten from its end lie: the first bites take its right-hand corner, and the last column
// is a whole mouthful wide, rather than a thin sliver left standing at the left end.
constexpr std::array kFromTheEnd{-1.95F, -0.85F, 0.02F, 0.88F, 1.75F};
static_assert(kFromTheEnd.size() == kBiteColumns);

}  // namespace

Obj layOutBites(level9& level, bool fromTheEnd) {
  // The bites go over the cake and all that is put on it; each one takes away what lies under it.
  const Obj cake = level.cupCake;
  for (const Obj part : cake->children()) {
    const auto picture = part->get<SpriteRenderer>();
    if (picture && part->name != "board") picture->masking = Masking::outside;
  }
  for (const Obj layer : cake->child(0)->children()) layer->get<SpriteRenderer>()->masking = Masking::outside;
  // And so do the stamps, which are copies of this one.
  level.decoration.IngredientPrefabe->get<SpriteRenderer>()->masking = Masking::outside;
  const Obj bites = group(cake, {.name = "bites", .lift = 20});
  bites->setSiblingIndex(level9::kBiteSpots);
  const auto fromTheTop = bites->add<bakery::EatenFromTheTop>();
  fromTheTop->columns.resize(bakery::kBiteColumns);
  fromTheTop->places.resize(bakery::kBiteColumns);
  // Laid out a column at a time from the right end, where a cake eaten from its end is begun, or a row at a time.
  for (int i = 0; i < bakery::kBiteRows * bakery::kBiteColumns; ++i) {
    const int row = fromTheEnd ? i % bakery::kBiteRows : i / bakery::kBiteColumns;
    const int column = fromTheEnd ? bakery::kBiteColumns - 1 - (i / bakery::kBiteRows) : i % bakery::kBiteColumns;
    const float x = fromTheEnd ? kFromTheEnd[column] : -2.1F + (1.05F * static_cast<float>(column));
    const Vec2 at{x, -0.88F + (0.94F * static_cast<float>(row))};
    // Larger than their spacing, so that eaten bites leave no lace between them, from the board to the cherry, and
    // each a mouthful a finger can find.
    const Obj bite = group(bites, {.name = std::to_string((row * bakery::kBiteColumns) + column),
                                   .tag = level9::kBiteTag,
                                   .at = at,
                                   .scale = bakery::kBiteSize});
    fromTheTop->columns[column].push_back(bite);
    fromTheTop->places[column].push_back(bite->localPosition());
    bite->add<SpriteMask>()->sprite = art::bakery::bite;
    bite->disable<SpriteMask>();
    circle(bite, 0.45F, {}, Starts::off);
    kKit.pressable(bite);
  }
  return bites->child(level9::kCupCakeBites - 1);
}

}  // namespace scenes::bakery
