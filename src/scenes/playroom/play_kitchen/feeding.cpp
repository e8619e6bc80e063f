#include "scenes/playroom/play_kitchen/feeding.h"

#include <algorithm>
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

// A bite that Teddy is eating is seen only as it starts to shrink: past that, it is in his mouth. His smoothie is
// drunk as slowly as ever.
class GoesIntoTheMouth final : public Component {
 public:
  void onLateFrame() override {
    constexpr float kSwallowed = 0.88F;  // of its size, when it is gone
    const auto image = object()->get<Image>();
    if (!image || !image->sprite || image->sprite->name != pictures::bite.name) {
      object()->setAlpha(1);
      return;
    }
    const float left = (object()->scale().x - kSwallowed) / (1 - kSwallowed);
    object()->setAlpha(std::clamp(left, 0.F, 1.F));
  }
};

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
  // Each bite is taken out of the pancake as it is lifted, so its edge shows the bite on its way to Teddy and nothing
  // sticks out past it; the last one takes what was left, and leaves crumbs.
  const Obj pancake = table.counter->find("pancakeOnPlate");
  const std::array<Sprite, 2> bitten{pictures::pancakeBitten[0], pictures::pancakeBitten[1]};
  const auto lifted = [&bites](int i) { return kits::dragEvents(bites[static_cast<std::size_t>(i)]->dragObjs[0]); };
  for (int i = 0; i < 2; ++i) {
    lifted(i)->began.add([pancake, look = bitten[static_cast<std::size_t>(i)]] { pancake->setSprite(look); });
  }
  // A berry at that edge goes with the bite.
  const auto takeBerriesOutside = [counter = table.counter](float from, float to) {
    return [counter, from, to] {
      for (const Obj thing : counter->children()) {
        const float x = thing->localPosition().x;
        if (isBerry(thing) && (x < from || x > to)) thing->hide();
      }
    };
  };
  lifted(0)->began.add(takeBerriesOutside(-1e6F, kRightBite - 30));
  lifted(1)->began.add(takeBerriesOutside(kLeftBite + 30, kRightBite - 30));
  const Obj crumbs = kits::piece(table.counter, pictures::crumbs,
                                 {.name = "crumbs", .at = pancake->localPosition().xy(), .hidden = true});
  lifted(2)->began.add([counter = table.counter, crumbs] {
    for (const Obj thing : counter->children()) {
      if (isBerry(thing) || thing->name == "pancakeOnPlate" || thing->name == "syrupOnPancake") thing->hide();
    }
    crumbs->show();
  });
  // Teddy eats each bite at once: it shrinks a little into his mouth and is gone, rather than waiting on his face
  // while the next one is made ready.
  eaten->add<GoesIntoTheMouth>();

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
