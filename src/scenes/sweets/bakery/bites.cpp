// The bites that the diners take out of a decorated cake.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/bakery.h"
#include "scenes/sweets/bakery/bakery.h"
#include "scenes/sweets/bakery/eaten_from_the_top.h"
#include "scenes/sweets/bakery/goes_with_its_slice.h"

namespace scenes::bakery {
namespace {

// Where the columns of a cake eaten from its end lie, from its left end to its right, and the rows of each column,
// from the board up. Each mouthful is laid so that some of the cake is its own, which no other bite that may come
// before it reaches: whatever the order the children bite in, every bite takes cake that is seen to go, the cake
// lasts to the last bite, and the last bite takes the last of it. The lowest row lies on the board, so that the
// last mouthful of each column takes its foot with it.
constexpr std::array kFromTheEnd{-1.94F, -0.96F, -0.08F, 0.95F, 1.78F};
static_assert(kFromTheEnd.size() == kBiteColumns);
constexpr std::array kEndRows{-0.25F, 0.43F, 0.8F, 1.18F};
static_assert(kEndRows.size() == kBiteRows);
// A cake eaten from its end is bitten in mouthfuls smaller than its height, so that a column lasts its four bites.
constexpr float kEndBiteSize = 1.2F;
// The rows of a cake eaten a row at a time lie over the cake itself, from its foot on the board to the back of its
// top, with what lies on the top; a bite of the top row takes the back of the top and the crown on it.
constexpr float kLowestRow = -0.5F;
constexpr float kRowSpacing = 0.6F;
// How far a finger may press from a bite's middle and take it, in the cake's space, whatever the size of the mouthful:
// at the size the cake keeps from its tin, about three-quarters of the size it is drawn at, each is a finger's width.
constexpr float kPressReach = 0.97F;
// A bite's outline is drawn above the sponge and the stickers, sauce and cream on it, and below the pick.
constexpr int kRimBelowTheBites = -14;

// A bite taken shows its outline, wherever the cake is left round it, and takes with it the crown's flowers over it,
// up to the crown's top, so that the crown is eaten with the cake under it, column by column, and none of it is left
// over cake that has gone.
class OutlinedWhereBitten final : public Component {
 public:
  List<Obj> rims;        // one on each bite
  List<Obj> crownBites;  // and what each one takes of the crown

  void onLateFrame() override {
    for (const Obj& rim : rims) {
      const bool eaten = rim->parent()->get<SpriteMask>()->enabled();
      if (eaten != rim->shown()) eaten ? rim->show() : rim->hide();
    }
    for (const Obj& crown : crownBites) {
      const bool eaten = crown->parent()->get<SpriteMask>()->enabled();
      if (eaten != crown->get<SpriteMask>()->enabled()) crown->enable<SpriteMask>(eaten);
    }
  }
};

// What a bite takes of the crown, in the bite's own space: from the cake's top to well over the crown's top. A bite of
// an end column takes as well what of the crown stands out past that end, so that nothing of it is left in the air.
constexpr Vec2 kCrownBiteAt{0, 1};
constexpr Vec3 kCrownBiteSize{1, 3, 1};
constexpr float kPastTheEnd = 1;         // the end columns' share of the crown reaches this far further out
constexpr Vec2 kAboveTheTopAt{0, 1.5F};  // what a bite of the top row takes of all that stands over the top

// A sticker is stuck on the cake and shows only over it: where it is pressed on near the cake's foot or its back edge,
// what would stand out past the cake, over the board or the wall, is not seen.
class StickersStayOnTheCake final : public Component {
 public:
  List<Obj> places;  // whose children are the stickers
  Obj edges;         // where the cake's outline lies, under which each sticker is held to it

  void onLateFrame() override {
    for (const Obj& place : places) {
      if (!place) continue;
      for (const Obj& sticker : place->children()) {
        if (!sticker->sprite() || std::ranges::find(held_, sticker) != held_.end()) continue;
        held_.push_back(sticker);
        const auto offTheCake = group(edges, {.name = "offTheCake"})->add<SpriteMask>();
        offTheCake->sprite = art::bakery::trayCakeAir;
        offTheCake->scope = sticker;
      }
    }
  }

 private:
  std::vector<Obj> held_;
};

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
  // But the topper is a pick pushed into the cake: it goes whole, with the mouthful it stands in. The crown, which
  // rises above the top, is eaten with the cake under it, each bite taking the flowers over it.
  level.decoration.dec2->get<SpriteRenderer>()->masking = Masking::none;
  const Obj bites = group(cake, {.name = "bites", .lift = 20});
  bites->setSiblingIndex(level9::kBiteSpots);
  const auto fromTheTop = bites->add<bakery::EatenFromTheTop>();
  // What holds each bite's outline to the cake, where the cake's own picture lies.
  const Obj edges = group(cake, {.name = "biteEdges", .at = cake->find("sponge")->localPosition()});
  const auto outlines = bites->add<OutlinedWhereBitten>();
  const auto stuck = bites->add<StickersStayOnTheCake>();
  stuck->places = {level.decoration.scope, level.decoration.scope2};
  stuck->edges = edges;
  // The sauce is poured over the top and lies on it: the loop of it that the crown's flowers rest on is not left
  // hanging in the air once the mouthful under the crown has taken them.
  const auto sauceOffTheCake = group(edges, {.name = "sauceOffTheCake"})->add<SpriteMask>();
  sauceOffTheCake->sprite = art::bakery::trayCakeAir;
  sauceOffTheCake->scope = level.decoration.dec1;
  // A cake eaten from its end is eaten a column at a time, each from the top down, to a low piece on the board.
  const int groups = bakery::kBiteColumns;
  const float size = fromTheEnd ? kEndBiteSize : bakery::kBiteSize;
  fromTheTop->columns.resize(groups);
  fromTheTop->places.resize(groups);
  // Laid out a column at a time from the right end, where a cake eaten from its end is begun, or a row at a time.
  for (int i = 0; i < bakery::kBiteRows * bakery::kBiteColumns; ++i) {
    const int row = fromTheEnd ? i % bakery::kBiteRows : i / bakery::kBiteColumns;
    const int column = fromTheEnd ? bakery::kBiteColumns - 1 - (i / bakery::kBiteRows) : i % bakery::kBiteColumns;
    const float x = fromTheEnd ? kFromTheEnd[column] : -2.1F + (1.05F * static_cast<float>(column));
    const float y = fromTheEnd ? kEndRows[row] : kLowestRow + (kRowSpacing * static_cast<float>(row));
    const Vec2 at{x, y};
    // Larger than their spacing, so that eaten bites leave no lace between them, from the board to the cherry.
    const Obj bite = group(bites, {.name = std::to_string((row * bakery::kBiteColumns) + column),
                                   .tag = level9::kBiteTag,
                                   .at = at,
                                   .scale = size});
    const auto inGroup = static_cast<std::size_t>(column);
    fromTheTop->columns[inGroup].push_back(bite);
    fromTheTop->places[inGroup].push_back(bite->localPosition());
    bite->add<SpriteMask>()->sprite = art::bakery::trayBite;
    bite->disable<SpriteMask>();
    // The line round the bite, drawn only over the cake that is left: over the sponge and what lies on it, under
    // the pick, and held to the cake's own outline, so that the cut end is outlined as the cake's sides are.
    const Obj rim = sprite(bite, art::bakery::trayBiteRim, {.name = "rim", .lift = kRimBelowTheBites, .hidden = true});
    rim->get<SpriteRenderer>()->masking = Masking::outside;
    const auto offTheCake = group(edges, {.name = "offTheCake"})->add<SpriteMask>();
    offTheCake->sprite = art::bakery::trayCakeAir;
    offTheCake->scope = rim;
    outlines->rims.push_back(rim);
    const bool leftEnd = column == 0;
    const bool rightEnd = column == bakery::kBiteColumns - 1;
    const float out = leftEnd ? -kPastTheEnd : (rightEnd ? kPastTheEnd : 0);
    const Obj crown = group(bite, {.name = "crownBite",
                                   .at = kCrownBiteAt + Vec2{out / 2, 0},
                                   .scale = kCrownBiteSize + Vec3{std::abs(out), 0, 0}});
    crown->add<SpriteMask>()->sprite = art::bakery::trayBite;
    crown->get<SpriteMask>()->scope = level.decoration.dec3;
    crown->disable<SpriteMask>();
    outlines->crownBites.push_back(crown);
    // A bite of the top row takes as well all that stands higher over it, such as the peak of a dollop of cream.
    if (row == bakery::kBiteRows - 1) {
      const Obj above = group(bite, {.name = "aboveBite", .at = kAboveTheTopAt, .scale = kCrownBiteSize});
      above->add<SpriteMask>()->sprite = art::bakery::trayBite;
      above->disable<SpriteMask>();
      outlines->crownBites.push_back(above);
    }
    // Each a mouthful a finger can find.
    circle(bite, kPressReach / size, {}, Starts::off);
    kKit.pressable(bite);
  }
  // Each group's places from the bottom up, and along a row from its left: its top right is eaten first.
  for (std::vector<Vec3>& places : fromTheTop->places) {
    std::ranges::sort(places, [](Vec3 a, Vec3 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  }
  const auto picks = bites->add<GoesWithItsSlice>();
  picks->bites = bites;
  // What goes with a mouthful goes as far from its middle on the stage, whatever the size of the mouthful.
  picks->reach *= bakery::kBiteSize / size;
  // The topper stands in the cake.
  picks->standing = {level.decoration.dec2};
  picks->stuck = {level.decoration.scope, level.decoration.scope2};
  return bites->child(level9::kCupCakeBites - 1);
}

}  // namespace scenes::bakery
