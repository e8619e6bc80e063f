#include "scenes/playroom/play_kitchen/feeding.h"

#include <array>

#include "art/play_kitchen.h"
#include "scenes/builders.h"

namespace scenes::play_kitchen {
namespace {

using namespace game::kits;
namespace pictures = art::play_kitchen;

constexpr Vec2 kMouth{-558, 16};
constexpr Vec2 kBite{-250, -250};
constexpr float kRightBite = -400;  // the pancake's right edge, where the first bite is taken
constexpr float kLeftBite = -560;   // and its left, where the second is
constexpr int kBites = 3;
constexpr Vec2 kStrawTip{-40, 150};  // from the middle of the glass that it drinks from

// A berry that dots the pancake, wherever the child dropped it.
bool isBerry(Obj thing) {
  const auto image = thing->get<Image>();
  return image && image->sprite &&
         (image->sprite->name == pictures::blueberry.name || image->sprite->name == pictures::strawberry.name);
}

Ref<SimpleDragManager> feeder(const Table& table, const std::string& name, Obj mouth, Obj eaten) {
  const auto kit = group(table.room->screen, {.name = name})->add<SimpleDragManager>();
  kit->hand = table.room->hand;
  kit->runObj = table.room->runObj;
  kit->rewP = table.room->burst;
  kit->hitValue = 1.5F;
  kit->mouth = mouth;
  kit->animFood = eaten;
  kit->dragObjsCount = 1;
  kit->curFoodId = 0;
  return kit;
}

}  // namespace

Meal feedTeddy(const Table& table) {
  const Obj mouth = kits::mark(table.teddy, "mouth", (kMouth - table.seat) * (1 / table.teddyScale));
  const Obj eaten = kits::piece(table.room->held, {}, {.name = "eaten", .hidden = true});
  std::array<Ref<SimpleDragManager>, kBites> bites;
  for (int i = 0; i < kBites; ++i) {
    const auto kit = feeder(table, i == 0 ? std::string("feed") : log::join("feed", i + 1), mouth, eaten);
    const Obj bite = kits::piece(kit->object(), pictures::bite, {.name = "0", .at = kBite, .hidden = true});
    kits::dragItem(bite, kit, &SimpleDragManager::BeginDrag, &SimpleDragManager::Drag, &SimpleDragManager::EndDragFeed);
    kit->dragObjs = {bite};
    if (i > 0) bites[i - 1]->OnComplete.add(kit, &SimpleDragManager::StartDrag);
    bites[i] = kit;
  }
  // The bites are taken out of the pancake itself, so its edge shows them and nothing sticks out past it.
  const Obj pancake = table.counter->find("pancakeOnPlate");
  const std::array<Sprite, 2> bitten{pictures::pancakeBitten[0], pictures::pancakeBitten[1]};
  for (int i = 0; i < 2; ++i) bites[i]->OnComplete.add([pancake, look = bitten[i]] { pancake->setSprite(look); });
  // A berry at that edge goes with the bite.
  const auto takeBerriesOutside = [counter = table.counter](float from, float to) {
    return [counter, from, to] {
      for (const Obj thing : counter->children()) {
        const float x = thing->localPosition().x;
        if (isBerry(thing) && (x < from || x > to)) thing->hide();
      }
    };
  };
  bites[0]->OnComplete.add(takeBerriesOutside(-1e6F, kRightBite - 30));
  bites[1]->OnComplete.add(takeBerriesOutside(kLeftBite + 30, kRightBite - 30));
  const Obj crumbs = kits::piece(table.counter, pictures::crumbs,
                                 {.name = "crumbs", .at = pancake->localPosition().xy(), .hidden = true});
  bites[2]->OnComplete.add([counter = table.counter, crumbs] {
    for (const Obj thing : counter->children()) {
      if (isBerry(thing) || thing->name == "pancakeOnPlate" || thing->name == "syrupOnPancake") thing->hide();
    }
    crumbs->show();
  });

  // His smoothie: the full glass, with a straw to drink through, is taken from the table and held under his chin by the
  // straw's tip, and stands there empty once he has drunk it.
  const auto drink = feeder(table, "drink", mouth, eaten);
  const Obj sip =
      kits::piece(drink->object(), pictures::smoothieSip, {.name = "0", .at = table.glass + kStrawTip, .hidden = true});
  kits::dragItem(sip, drink, &SimpleDragManager::BeginDrag, &SimpleDragManager::Drag, &SimpleDragManager::EndDragFeed);
  drink->dragObjs = {sip};
  const Obj onTable = table.counter->find("glassOnTable");
  bites[2]->OnComplete.add([onTable] { onTable->hide(); });
  bites[2]->OnComplete.add(drink, &SimpleDragManager::StartDrag);
  drink->OnComplete.add([onTable, empty = Sprite(pictures::glassEmpty)] {
    onTable->setSprite(empty);
    onTable->show();
  });
  return {bites.front(), drink};
}

}  // namespace scenes::play_kitchen
