#include "game/levels/house/basket.h"

#include "game/recipe/drag_tool.h"

namespace game {
namespace {

constexpr float kHop = 0.15F;  // a small hop at the rim, so what is dropped is seen going in, never above it
constexpr float kFall = 0.5F;  // the hop and the drop into the basket below its rim
constexpr float kStepTime = 0.4F;
constexpr float kShake = 0.13F;

}  // namespace

void BasketDrop::addRules(TouchRules& rules) {
  rules.onPress(tagged(rows_.tag), [this](Obj item) {
    itemCount = item->number();
    level_.pointAt(basket, rows_.handAbove);
    pulse(items[itemCount], false);
    arm(basket);
    item->get<DragTool>()->itemOrder = item->order();
    if (rows_.liftedOrder) item->setOrder(*rows_.liftedOrder);
  });
  rules.onRelease(tagged(rows_.tag), [this](Obj item) {
    level_.handIndi->hide();
    pulse(items[itemCount], true);
    disarm(basket);
    pulse(item, true);
    if (rows_.liftedOrder) item->setOrder(item->get<DragTool>()->itemOrder);
  });
  rules.onBegin(tagged(rows_.tag), named(rows_.basketName), [this] { itemPlaceFun(); });
}

void BasketDrop::offerAll() {
  for (const Obj item : items) {
    arm(item);
    pulse(item, true);
    freeze(item, false);
  }
  itemCount = 0;
  itemDropCount = 0;
}

void BasketDrop::itemPlaceFun() {
  level_.start(itemPlace());
  armAll(items, false);
}

Routine BasketDrop::itemPlace() {
  const Obj item = items[itemCount];
  const Obj copy = bins[itemCount];
  disarm(basket);
  disarm(item);
  freeze(item);
  item->hide();
  copy->show();
  copy->enable<SpriteRenderer>();
  tween::moveTo(copy, {.position = copy->position() + Vec3{0, kHop}, .time = kStepTime, .ease = Ease::easeInCubic});
  co_await seconds(kStepTime);
  tween::moveTo(copy, {.position = copy->position() - Vec3{0, kFall}, .time = kStepTime, .ease = Ease::easeInCubic});
  co_await seconds(kStepTime);
  tween::shakePosition(basket, {.y = kShake, .time = kStepTime});
  co_await seconds(kStepTime);

  level_.burst();
  dropSound->play();
  ++itemDropCount;
  // The hidden ones are armed too, which changes nothing: they cannot be touched.
  armAll(items);
  if (itemDropCount != rows_.items) co_return;

  armAll(items, false);
  itemCount = 0;
  itemDropCount = 0;
  level_.CoinMove();
  level_.start(full());
}

}  // namespace game
