// Seven things from the shop's shelf go into the basket, each ticked off the list.
#include "game/levels/roll_cake/roll_cake.h"

namespace game {
namespace {

constexpr int kCarriedOrder = 80;

}  // namespace

void level3::addShoppingRules() {
  rules_.onPress(tagged(kShopItemTag), [this](Obj item) {
    itemCount = item->number();
    aimAt(basket, 2, 16);
    heartbeat(item, false);
    item->get<DragTool>()->itemOrder = item->order();
    item->setOrder(kCarriedOrder);
  });
  rules_.onRelease(tagged(kShopItemTag), [this](Obj item) {
    stopAiming(basket);
    heartbeat(item, true);
    item->setOrder(item->get<DragTool>()->itemOrder);
  });
  rules_.onBegin(tagged(kShopItemTag), named("basket"), [this] { itemPlaceFun1(); });
}

Routine level3::basketCome() {
  co_await seconds(0.1F);
  slide(basket, kFirstSetPlaces.basket);
  pulse(book, true);
  buyItems->play();
  co_await seconds(0.5F);
  for (int i = 0; i < std::ssize(itemP1); ++i) {
    itemP1[i]->show();
    arm(itemP1[i]);
    if (i < kShopItems) heartbeat(itemP1[i], true);
  }
  itemCount = 0;
  itemDropCount = 0;
}

void level3::itemPlaceFun1() {
  start(itemPlace1());
  for (int i = 0; i < std::ssize(itemP1); ++i) {
    if (i != itemCount) disarm(itemP1[i]);
  }
}

Routine level3::itemPlace1() {
  const int i = itemCount;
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
  burst();
  itemDropSound2->play();
  ++itemDropCount;
  for (int j = 0; j < std::ssize(itemP1); ++j) {
    if (j != i) arm(itemP1[j]);
  }
  if (itemDropCount != kShopItems) co_return;

  pulse(book, false);
  resize(book, {0, 0, 0});
  for (const Obj each : itemP1) disarm(each);
  itemCount = 0;
  itemDropCount = 0;
  CoinMove();
  start(basketDone());
}

Routine level3::basketDone() {
  co_await seconds(0.8F);
  slide(basket, kFirstSetPlaces.basketGone);
  co_await seconds(0.5F);
  shelf->hide();
  table->parent()->child(1)->hide();
  table->parent()->child(0)->show();
  bgmixing->parent()->child(2)->hide();
  bgmixing->parent()->child(3)->hide();
  start(choclateMachineComes());
}

}  // namespace game
