// Creams, powder, sugar and fruit go on the chocolate as often as the child likes, until the tick.
#include "game/levels/roll_cake/roll_cake.h"

namespace game {
namespace {

constexpr Vec3 kSugarPlace{4.61F, 0.59F};
constexpr Vec3 kPowderPlace{2.03F, 0.59F};
constexpr int kBottleOrder = 63;
constexpr int kHeldBottleOrder = 68;
constexpr float kBottleScale = 0.4F;
constexpr float kHeldBottleScale = 0.5F;
constexpr float kColourLag = 0.1F;  // a cream or glaze shows only once the bar is past this
constexpr int kFruitOrder = 35;
constexpr float kFruitScale = 0.5F;

}  // namespace

void level3::addToppingRules() {
  rules_.onPress(tagged(kCreamBottleTag), [this](Obj bottle) { holdBottle(bottle, machine3); });
  rules_.onRelease(tagged(kCreamBottleTag), [this](Obj bottle) { putDownBottle(bottle, creams); });
  rules_.onStay(tagged(kCreamBottleTag), tagged(kCreamZoneTag),
                [this](Obj bottle, Obj zone) { creamPour(bottle, zone); });

  for (const char* name : {"powder3", "sugar2"}) {
    rules_.onPress(named(name), [this](Obj shaker) {
      aimAt(machine3, 1);
      heartbeat(shaker, false);
      shaker->setAngle(85);
    });
    rules_.onRelease(named(name), [this](Obj shaker) {
      stopAiming(machine3);
      heartbeat(shaker, true);
      shaker->setAngle(0);
      powderound->stop();
      streamOf(shaker)->stop();
    });
  }
  rules_.onStay(named("powder3"), named("machine3"), [this] { powderPourFun3(); });
  rules_.onStay(named("sugar2"), named("machine3"), [this] { sugarPour2(); });

  rules_.onPress(tagged(kFruitPieceTag), [this] { aimAt(machine3, 1); });
  rules_.onRelease(tagged(kFruitPieceTag), [this] {
    stopAiming(machine3);
    fruitBlinksFun();
  });
  rules_.onBegin(tagged(kFruitPieceTag), named("machine3"), [this](Obj fruit, Obj) { fruitMoveFun1(fruit); });
}

void level3::holdBottle(Obj bottle, Obj over) {
  jarCounter = bottle->number();
  pointAt(over, 1, 0);
  heartbeat(bottle, false);
  bottle->setOrder(kHeldBottleOrder);
  bottle->setScale(kHeldBottleScale);
}

void level3::putDownBottle(Obj bottle, const List<Obj>& rack) {
  armAll(rack, false);
  handIndi->hide();
  heartbeat(bottle, true);
  bottle->setOrder(kBottleOrder);
  bottle->setAngle(0);
  bottle->setScale(kBottleScale);
  streamOf(bottle)->stop();
  creamSound->stop();
  start(&level3::stopItemsANi2);
}

bool level3::pourBottle(Obj bottle, Obj layer, const List<Obj>& rack, const List<Sprite>& looks) {
  if (!creamSound->isPlaying()) {
    creamSound->play();
    bottle->setAngle(-180);
  }
  fillValue += (1 - fillValue) * 0.014F;
  showBar(fillValue);
  streamOf(rack[jarCounter])->play();
  layer->setSprite(looks[jarCounter]);
  layer->setAlpha(fillValue - kColourLag);
  if (fillValue < 0.9F) return false;

  armAll(rack, false);
  isToolDone = true;
  disarm(layer);
  const Obj picked = rack[jarCounter];
  retire(picked);
  slide(picked, creamPos[jarCounter]);
  bottle->setScale(kBottleScale);
  bottle->setAngle(0);
  clearBar();
  layer->setAlpha(0);
  layer->child(0)->setSprite(layer->sprite());
  layer->child(0)->setAlpha(kOpaque);
  celebrate();
  creamSound->stop();
  streamOf(bottle)->stop();
  CoinMove();
  return true;
}

Routine level3::stopItemsANi2() {
  co_await seconds(0.7F);
  armAll(creams);
  armAll(colors);
}

void level3::moveToppings(Vec2 fruitOffset, float hangerRise) const {
  const Vec3 grid = gridPos2->position();
  const Vec3 rack = gridCreamPos->position();
  slide(gridFruit1, {grid.x + fruitOffset.x, grid.y + fruitOffset.y, grid.z});
  slide(hanger, {rack.x + 1, rack.y + hangerRise, rack.z});
}

Routine level3::creamCome() {
  co_await seconds(1);
  slide(sugar2, kSugarPlace);
  slide(powder3, kPowderPlace);
  moveToppings({0.6F, 0.6F}, 1.4F);
  co_await seconds(0.8F);
  for (const Obj bottle : creams) {
    offer(bottle);
    bottle->setOrder(kBottleOrder);
  }
  armAll(creamLayers);
  clearBar();
  offer(sugar2);
  offer(powder3);
  for (const Obj fruit : fruits1) {
    fruit->show();
    fruit->enable<SpriteRenderer>();
    offer(fruit);
  }
}

void level3::creamPour(Obj creamBottle, Obj creamLayer) {
  if (!pourBottle(creamBottle, creamLayer, creams, creamSprite)) return;
  start(&level3::creamCome);
  tickBtn3->show();
}

void level3::powderPourFun3() {
  const EasedFill dusting{.tool = powder3,
                          .target = machine3,
                          .sound = powderound,
                          .stream = streamOf(powder3),
                          .fadesIn = powderLayer->children(),
                          .rest = kPowderPlace,
                          .bursts = false};
  if (!fill(dusting)) return;
  isToolDone = true;
  CoinMove();
  start(&level3::powderBlink3);
}

Routine level3::powderBlink3() {
  co_await seconds(1);
  offer(powder3);
  isToolDone = false;
  clearBar();
}

void level3::sugarPour2() {
  const EasedFill dusting{.tool = sugar2,
                          .target = machine3,
                          .sound = powderound,
                          .stream = streamOf(sugar2),
                          .fadesIn = sugarLayer->children(),
                          .rest = kSugarPlace,
                          .bursts = false};
  if (!fill(dusting)) return;
  isToolDone = true;
  CoinMove();
  start(&level3::sugarBlink2);
}

Routine level3::sugarBlink2() {
  co_await seconds(1);
  offer(sugar2);
  isToolDone = false;
  clearBar();
}

void level3::fruitMoveFun1(Obj fruit) {
  disarm(machine3);
  fruit->disable<SpriteRenderer>();
  disarm(fruit);
  itemDropSound2->play();
  tickBtn3->show();

  const Obj copy = Object::create("fruit", machine3);
  const auto picture = copy->add<SpriteRenderer>();
  picture->sprite = fruit->sprite();
  copy->setOrder(kFruitOrder);
  copy->setScale(kFruitScale);
  copy->setLocalPosition(dummyFruits[fPlaceCount]->localPosition());
  newFrut.push_back(copy);
  ++arrayCount;
  fPlaceCount = (fPlaceCount + 1) % kFruitPlaces;
}

void level3::fruitBlinksFun() {
  start(&level3::fruitBlinks1);
}

Routine level3::fruitBlinks1() {
  co_await seconds(0.5F);
  for (const Obj fruit : fruits1) {
    fruit->show();
    fruit->enable<SpriteRenderer>();
    offer(fruit);
  }
  itemCount = 0;
  itemDropCount = 0;
}

void level3::lockToppings() const {
  for (const Obj bottle : creams) retire(bottle);
  armAll(creamLayers, false);
  retire(sugar2);
  retire(powder3);
  for (const Obj fruit : fruits1) {
    fruit->show();
    fruit->enable<SpriteRenderer>();
    retire(fruit);
  }
}

// The tick also ends the offers still on their way, so the tools that have left stay away.
void level3::tickPress3() {
  if (!takeOnce(tickBtn3)) return;
  for (const Operation pending : {Operation(&level3::creamCome), Operation(&level3::powderBlink3),
                                  Operation(&level3::sugarBlink2), Operation(&level3::fruitBlinks1)}) {
    stop(pending);
  }
  slide(sugar2, {4.61F, -10.59F});
  slide(powder3, {2.03F, -10.59F});
  moveToppings({10.6F, 0.6F}, -11.4F);
  lockToppings();
  clearBar();
  powderound->stop();
  creamSound->stop();
  start(machine3BtnIndi());
}

}  // namespace game
