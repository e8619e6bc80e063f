// The three rolls on the plate are glazed from a rack of bottles, as often as the child likes, and then set in a cup.
#include "game/levels/roll_cake/roll_cake.h"

namespace game {
namespace {

constexpr int kBottleOrder = 63;
constexpr int kCarriedOrder = 80;
constexpr Vec3 kOutOfSight{-500, -9220};

}  // namespace

void level3::addGlazeRules() {
  rules_.onPress(tagged(kGlazeBottleTag), [this](Obj bottle) { holdBottle(bottle, rolling.plateRool); });
  rules_.onRelease(tagged(kGlazeBottleTag), [this](Obj bottle) { putDownBottle(bottle, colors); });
  rules_.onStay(tagged(kGlazeBottleTag), tagged(kGlazeLayerTag),
                [this](Obj bottle, Obj layer) { colorsPour(bottle, layer); });

  rules_.onPress(tagged(kCupTag), [this](Obj cup) {
    itemCount = cup->number();
    pointAt(rolling.plateRool, 0.1F, 0);
    pulse(cups[itemCount], false);
    cup->get<DragTool>()->itemOrder = cup->order();
    cup->setOrder(kCarriedOrder);
  });
  rules_.onRelease(tagged(kCupTag), [this](Obj cup) {
    itemCount = cup->number();
    handIndi->hide();
    pulse(cups[itemCount], true);
    cup->setOrder(cup->get<DragTool>()->itemOrder);
    cupsBlinkFun();
  });
  rules_.onBegin(tagged(kCupTag), named("plateRool"), [this](Obj cup, Obj) { cupsPlaceFun(cup); });
}

Routine level3::colorCome() {
  co_await seconds(0.5F);
  const Vec3 p = toppings.gridCreamPos->position();
  slide(rolling.plateRool, kFirstSetPlaces.rollPlate);
  slide(gridColors, {p.x + 1, p.y + 1.4F, p.z});
  co_await seconds(0.8F);
  for (const Obj bottle : colors) {
    offer(bottle);
    bottle->setOrder(kBottleOrder);
  }
  armAll(colorLayers);
  clearBar();
}

void level3::colorsPour(Obj bottle, Obj layer) {
  if (!pourBottle(bottle, layer, colors, colorSprite)) return;
  start(&level3::colorCome);
  tickBtn4->show();
}

// The tick ends an offer still on its way, so the bottles that have left stay away.
void level3::tick4Press() {
  if (!takeOnce(tickBtn4)) return;
  stop(&level3::colorCome);
  stop(&level3::stopItemsANi2);
  const Vec3 p = toppings.gridCreamPos->position();
  slide(gridColors, {p.x + 1, p.y - 11.4F, p.z});
  for (const Obj bottle : colors) {
    retire(bottle);
    streamOf(bottle)->stop();
  }
  creamSound->stop();
  for (const Obj layer : colorLayers) {
    arm(layer);
    layer->setAlpha(kOpaque);
    layer->setSprite(layer->child(0)->sprite());
    layer->child(0)->setAlpha(0);
  }
  clearBar();
  start(cupsCome());
}

Routine level3::cupsCome() {
  const Vec3 p = toppings.gridCreamPos->position();
  slide(gridCups, {p.x + 1, p.y + 1.4F, p.z});
  co_await seconds(0.2F);
  gridCups->show();
  start(&level3::cupsBlink);
}

Routine level3::cupsBlink() {
  co_await seconds(0.1F);
  for (const Obj cup : cups) {
    cup->show();
    cup->enable<SpriteRenderer>();
    offer(cup);
  }
  arm(rolling.plateRool);
  itemCount = 0;
  itemDropCount = 0;
}

void level3::cupsBlinkFun() {
  start(&level3::cupsBlink);
}

void level3::cupsPlaceFun(Obj /*cup*/) {
  start(cupsPlace());
}

Routine level3::cupsPlace() {
  const int c = itemCount;
  disarm(rolling.plateRool);
  rolling.plateRool->disable<SpriteRenderer>();
  cups[c]->disable<SpriteRenderer>();
  const Vec3 places[] = {{0.42F, 0.65F, 1}, {-0.17F, 0.02F, 1}, {-0.88F, 0.67F, 1}};
  for (int i = 0; i < kRolls; ++i) {
    roolP[i]->setLocalPosition(places[i]);
    roolP[i]->setScale(1);
  }
  const Obj cup = rolling.plateRool->child(kPlateCup);
  cup->show();
  cup->setSprite(cupsprite[c]);
  cup->child(0)->setSprite(cupUpperSprites[c]);
  disarm(cups[c]);
  co_await seconds(0.5F);
  itemDropSound2->play();
  co_await seconds(0.5F);
  tapCount = itemDropCount;
  tickBtn6->show();
}

void level3::tick6Press() {
  if (!tickBtn6->shown()) return;
  tickBtn6->setLocalPosition(kOutOfSight);
  tickBtn6->hide();
  stop(&level3::cupsBlink);
  for (const Obj cup : cups) retire(cup);
  gridCups->hide();
  handIndi->hide();
  start(decgridCome());
}

}  // namespace game
