// Seven things from the shop's shelf go into the basket, each ticked off the list.
#include "game/levels/roll_cake/shopping.h"

#include "game/levels/roll_cake/roll_cake.h"

namespace game {
namespace {

// Turns each drag from the shelf into a ticked-off purchase. basketCome brings the basket in and
// arms the shelf; a press stores the thing's number in the level's itemCount, and contact with the
// basket runs itemPlace1 for that number. The same number picks the shelf item, its falling copy
// and the list's child, so the three must stay in one order. itemDropCount counts the drops, and
// at kShopItems basketDone clears the shop away and calls in the chocolate machines.
constexpr int kCarriedOrder = 80;

}  // namespace

void Shopping::addRules() {
  level_.rules().onPress(tagged(level3::kShopItemTag), [this](Obj item) {
    level_.itemCount = item->number();
    level_.aimAt(basket, 2, 16);
    heartbeat(item, false);
    // The order on the shelf is kept on the item's own DragTool, where the release row finds it
    // again.
    item->get<DragTool>()->itemOrder = item->order();
    item->setOrder(kCarriedOrder);
  });
  level_.rules().onRelease(tagged(level3::kShopItemTag), [this](Obj item) {
    level_.stopAiming(basket);
    heartbeat(item, true);
    item->setOrder(item->get<DragTool>()->itemOrder);
  });
  level_.rules().onBegin(tagged(level3::kShopItemTag), named("basket"), [this] { itemPlaceFun1(); });
}

Routine Shopping::basketCome() {
  co_await seconds(0.1F);
  slide(basket, kPlaces.basket);
  pulse(book, true);
  level_.buyItems->play();
  co_await seconds(0.5F);
  for (int i = 0; i < std::ssize(itemP1); ++i) {
    itemP1[i]->show();
    arm(itemP1[i]);
    if (i < level3::kShopItems) heartbeat(itemP1[i], true);
  }
  level_.itemCount = 0;
  level_.itemDropCount = 0;
}

void Shopping::itemPlaceFun1() {
  level_.start(itemPlace1());
  // The other things are disarmed while this one drops, because pressing one would change
  // itemCount.
  for (int i = 0; i < std::ssize(itemP1); ++i) {
    if (i != level_.itemCount) disarm(itemP1[i]);
  }
}

Routine Shopping::itemPlace1() {
  // Read once, before the first wait, so that the later steps keep to this thing whatever
  // itemCount becomes.
  const int i = level_.itemCount;
  const Obj copy = itemsShadow1[i];
  disarm(basket);
  book->child(i)->show();
  const Obj item = itemP1[i];
  disarm(item);
  freeze(item);
  item->hide();
  copy->show();
  tween::moveTo(copy, {.position = copy->position() + Vec3{0, 0.5F}, .time = 0.3F, .ease = Ease::easeInCubic});
  co_await seconds(0.3F);
  tween::moveTo(copy, {.position = copy->position() - Vec3{0, 2}, .time = 0.3F, .ease = Ease::easeInCubic});
  co_await seconds(0.3F);
  tween::shakePosition(basket, {.y = 0.16F, .time = 0.4F, .ease = Ease::easeOutElastic});
  level_.burst();
  level_.itemDropSound2->play();
  ++level_.itemDropCount;
  for (int j = 0; j < std::ssize(itemP1); ++j) {
    if (j != i) arm(itemP1[j]);
  }
  if (level_.itemDropCount != level3::kShopItems) co_return;

  pulse(book, false);
  resize(book, {0, 0, 0});
  for (const Obj each : itemP1) disarm(each);
  // Other stages count with these two fields as well, so they are handed on at zero.
  level_.itemCount = 0;
  level_.itemDropCount = 0;
  level_.CoinMove();
  level_.start(basketDone());
}

Routine Shopping::basketDone() {
  co_await seconds(0.8F);
  slide(basket, kPlaces.basketGone);
  co_await seconds(0.5F);
  shelf->hide();
  level_.table->parent()->child(1)->hide();
  level_.table->parent()->child(0)->show();
  level_.bgmixing->parent()->child(2)->hide();
  level_.bgmixing->parent()->child(3)->hide();
  level_.start(level_.chocolateMachines.choclateMachineComes());
}

}  // namespace game
