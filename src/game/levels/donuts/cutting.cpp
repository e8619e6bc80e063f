// Six cutters are set over the six balls; the tray wobbles, and the cutters are lifted away from six donut rings.
#include "game/levels/donuts/donuts.h"

namespace game {
namespace {

constexpr Vec3 kTrayPlace{3.45F, -1.23F};
constexpr float kSetTime = 0.3F;
constexpr int kLiftedOrder = 68;

}  // namespace

void level4::addCuttingRules() {
  rules_.onPress(tagged(kCutterTag), [this](Obj cutter) {
    itemCount = cutter->number();
    itemsShadow[itemCount]->show();
    pulse(itemP[itemCount], false);
    arm(itemsShadow[itemCount]);
    lift(cutter);
  });
  rules_.onRelease(tagged(kCutterTag), [this](Obj cutter) {
    itemsShadow[itemCount]->hide();
    pulse(itemP[itemCount], true);
    disarm(itemsShadow[itemCount]);
    lower(cutter);
  });
  rules_.onBegin(tagged(kCutterTag), tagged(kPlaceTag), [this](Obj cutter, Obj) { itemPlaceFun(cutter); });
}

Routine level4::itemsPlaceBlinkCome() {
  co_await seconds(0.5F);
  slide(bowl3, kTrayPlace);
  co_await seconds(0.5F);
  for (const Obj cutter : itemP) {
    cutter->show();
    offer(cutter);
  }
  itemCount = 0;
  itemDropCount = 0;
}

// While one cutter is being set, no other can be.
void level4::itemPlaceFun(Obj cutter) {
  if (isPlaced(cutter)) return;
  start(itemPlace());
  for (int i = 0; i < itemP.count(); ++i) {
    if (i != itemCount) disarm(itemP[i]);
  }
}

Routine level4::itemPlace() {
  const Obj place = itemsShadow[itemCount];
  const Obj cutter = itemP[itemCount];
  disarm(place);
  disarm(cutter);
  freeze(cutter);
  cutter->enable<SpriteRenderer>();
  tween::moveTo(cutter, {.position = place->position(), .time = kSetTime, .ease = Ease::easeInCubic});
  tween::rotateTo(cutter, {.rotation = Vec3{}, .time = kSetTime, .ease = Ease::easeInCubic});
  co_await seconds(0.6F);
  cutter->hide();
  place->show();
  place->get<Graphic>()->color = Color{}.withAlpha(place->alpha());  // from the outline to the cutter itself
  burst();
  itemDropSound2->play();
  ++itemDropCount;
  armUnplaced(itemP, itemCount);
  if (itemDropCount < kPieces) co_return;
  armAll(itemP, false);
  itemCount = 0;
  itemDropCount = 0;
  CoinMove();
  start(cutShape());
}

Routine level4::cutShape() {
  co_await seconds(1.5F);
  const Obj top = bowl3->child(kTrayTop);
  tween::shakeScale(top, {.x = 0.2F, .y = 0.2F, .time = 0.4F, .ease = Ease::easeOutElastic, .loop = Loop::loop});
  co_await seconds(2.5F);
  tween::stop(top);
  top->disable<SpriteRenderer>();
  top->child(0)->hide();
  top->child(1)->hide();
  for (int i = 0; i < shapes.count(); ++i) {
    shapes[i]->show();
    shapes[i]->enable<SpriteRenderer>();
    itemDShadow[i]->hide();
    const Obj cutter = itemsShadow[i];
    cutter->setOrder(kLiftedOrder);
    // Worked out in the world and applied in the parent's space, as the cutters' parent stands at the origin.
    slide(cutter, cutter->position() + Vec3{0, 2}, 0.4F);
    co_await seconds(0.4F);
    slide(cutter, cutter->position() - Vec3{0, 12});
    itemDropSound2->play();
    co_await seconds(0.4F);
  }
  celebrate();
  co_await seconds(0.8F);
  start(stoveCome());
}

}  // namespace game
