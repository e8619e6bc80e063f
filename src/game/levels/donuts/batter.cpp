// A trolley brings the ingredients. Flour, water, a second powder and milk are poured into the bowl, an egg is cracked
// over it and sugar goes in: the batter stage, with the trolley as its board.
#include "game/levels/donuts/donuts.h"

namespace game {

using namespace donut_batter;

namespace {

using Batter = BatterStage;
using Places = BatterStage::Places;

constexpr Vec3 kEggOnShelf{kShelfFromTrolley, -0.03F};

}  // namespace

// The first three go off to the right and the milk, the sugar and the egg take the shelves.
const BatterStage::Entrances level4::kBatterEntrances{
    .jug = {{0.4F, {}}, {1, {}}},
    .powder2 = {{0.4F, {}}, {0.1F, {}}},
    .milk = {{1.2F,
              {{&Batter::powder, kPowderAside},
               {&Batter::powder2, kPowder2Aside},
               {&Batter::jug, kJugAside},
               {&Batter::milk, kPlaces.milk, true},
               {&Batter::sugar, kPlaces.sugarRest, true},
               {&Batter::egg, kEggOnShelf, true}}},
             {0.1F, {}}},
    .egg = {{0.4F, {}}},
    .sugar = {{0.8F, {}}},
};

void level4::addBatterRules() {
  batter.links.afterSugar = [this] { return itemsDone(); };
  batter.addRules(rules_);

  // The machine's handle, which stays where it is.
  holdRows(
      *this, rules_, named("handle"), [this] { machineWorkingFun(); }, [this] { machineWorkingStopFun(); });
}

Routine level4::bowlCome() {
  slide(batter.bowl, kPlaces.bowl);
  co_await seconds(0.3F);
  start(itemsCome());
}

Routine level4::itemsCome() {
  const auto onShelf = [this](float y) { return Vec3{batter.board->position().x + kShelfFromTrolley, y}; };
  co_await seconds(0.2F);
  slide(batter.bowl, kPlaces.bowl);
  slide(batter.board, plateItemPos->position() + Vec3{0, -0.05F}, 0.4F);
  co_await seconds(0.4F);
  slide(batter.powder, onShelf(kTopShelf));
  slide(batter.powder2, onShelf(kBottomShelf));
  slide(batter.jug, onShelf(kMiddleShelf));
  co_await seconds(0.1F);
  slide(batter.milk, kMilkAside);
  slide(batter.sugar, kSugarAside);
  slide(batter.egg, kEggAside);
  co_await seconds(1);
  offer(batter.powder);
  putALlThingsInChoclatemix->play();
}

Routine level4::itemsDone() {
  co_await seconds(1);
  slide(batter.milk, kMilkAside);
  slide(batter.sugar, kSugarAside);
  slide(batter.egg, kEggAside);
  slide(batter.board, {16.12F, 0.09F});
  co_await seconds(0.5F);
  start(machineIndi());
}

}  // namespace game
