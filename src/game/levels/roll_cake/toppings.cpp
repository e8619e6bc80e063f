// Creams, powder, sugar and fruit go on the chocolate as often as the child likes, until the tick.
#include "game/levels/roll_cake/toppings.h"

#include "game/levels/roll_cake/roll_cake.h"

namespace game {
namespace {

// On the counter's back edge, against the wall.
constexpr Vec3 kSugarPlace{4.61F, 0.4F};
// Level with the sugar and 2.58 to its left. It is where creamCome slides the shaker, the rest
// place given to the fill and the end of carryHome, so the three agree.
constexpr Vec3 kPowderPlace{2.03F, 0.4F};
// A shaker goes home over the other, standing on the shelf beside it, and is let down onto its place.
constexpr float kOverTheOtherShaker = 2.0F;
constexpr int kBottleOrder = 63;
constexpr int kFruitOrder = 35;
constexpr float kFruitScale = 0.5F;

}  // namespace

void ChocolateToppings::addRules() {
  level_.rules().onPress(tagged(level3::kCreamBottleTag),
                         [this](Obj bottle) { level_.holdBottle(bottle, level_.machine3); });
  level_.rules().onRelease(tagged(level3::kCreamBottleTag),
                           [this](Obj bottle) { level_.putDownBottle(bottle, creams); });
  // Runs again and again while a bottle is held over a stripe; creamPour does its closing work on
  // the call that finishes the cream.
  level_.rules().onStay(tagged(level3::kCreamBottleTag), tagged(level3::kCreamZoneTag),
                        [this](Obj bottle, Obj zone) { creamPour(bottle, zone); });

  // Both shakers are held and put down alike; what differs is the pour, which the two stay rows
  // below choose by name.
  for (const char* name : {"powder3", "sugar2"}) {
    level_.rules().onPress(named(name), [this](Obj shaker) {
      level_.aimAt(level_.machine3, 1);
      heartbeat(shaker, false);
      shaker->setAngle(85);
    });
    level_.rules().onRelease(named(name), [this](Obj shaker) {
      level_.stopAiming(level_.machine3);
      heartbeat(shaker, true);
      shaker->setAngle(0);
      // The shaker can be let go with its dusting half done, so the sound and the stream are
      // stopped here and not only at the end of a fill.
      level_.powderound->stop();
      streamOf(shaker)->stop();
    });
  }
  level_.rules().onStay(named("powder3"), named("machine3"), [this] { powderPourFun3(); });
  level_.rules().onStay(named("sugar2"), named("machine3"), [this] { sugarPour2(); });

  level_.rules().onPress(tagged(level3::kFruitPieceTag), [this] { level_.aimAt(level_.machine3, 1); });
  // Letting go brings the fruits back whether or not this one landed, so the row can be used
  // again.
  level_.rules().onRelease(tagged(level3::kFruitPieceTag), [this] {
    level_.stopAiming(level_.machine3);
    fruitBlinksFun();
  });
  level_.rules().onBegin(tagged(level3::kFruitPieceTag), named("machine3"),
                         [this](Obj fruit, Obj) { fruitMoveFun1(fruit); });
}

// Both places are measured from marker objects. creamCome passes 0.6 and 1.4, the tick 10.6 and
// -11.4, so leaving takes the fruit grid ten units to the right and the rack 12.8 down.
void ChocolateToppings::moveToppings(Vec2 fruitOffset, float hangerRise) const {
  const Vec3 grid = gridPos2->position();
  const Vec3 rack = gridCreamPos->position();
  slide(gridFruit1, {grid.x + fruitOffset.x, grid.y + fruitOffset.y, grid.z});
  slide(hanger, {rack.x + 1, rack.y + hangerRise, rack.z});
}

// Started again after each finished cream. The slides aim at the same places every time, so a
// repeat leaves what is already home where it stands, while the bottles, shakers and fruits are
// offered afresh.
Routine ChocolateToppings::creamCome() {
  co_await seconds(1);
  slide(sugar2, kSugarPlace);
  slide(powder3, kPowderPlace);
  moveToppings({0.6F, 0.2F}, 1.4F);
  co_await seconds(0.8F);
  for (const Obj bottle : creams) {
    offer(bottle);
    bottle->setOrder(kBottleOrder);
  }
  // creamPour disarms the stripes it finishes, so they are armed again for the next cream.
  armAll(creamLayers);
  level_.clearBar();
  offer(sugar2);
  offer(powder3);
  showAndOffer(fruits1);
}

void ChocolateToppings::creamPour(Obj creamBottle, Obj creamLayer) {
  if (!level_.pourBottle(creamBottle, creamLayer, creams, creamSprite)) return;
  // A bottle held across the sheet pours on the stripes beside the one it finishes too: those are finished with it,
  // rather than left half there, as a grey film of cream over the chocolate.
  for (const Obj zone : creamLayers) {
    // The stripe just finished is passed over, and so are those with no cream showing.
    if (zone == creamLayer || zone->alpha() <= 0) continue;
    disarm(zone);
    // The child keeps the finished picture, so it takes the stripe's sprite before the stripe
    // itself is made clear. The stripe is then empty for another cream to fade in over the last.
    zone->child(0)->setSprite(zone->sprite());
    zone->child(0)->setAlpha(kOpaque);
    zone->setAlpha(0);
  }
  // Started under its own name, so that tickPress3 can stop it while it waits.
  level_.start(Operation(&ChocolateToppings::creamCome), creamCome());
  level_.tickBtn3->show();
}

void ChocolateToppings::powderPourFun3() {
  const EasedFill dusting{.tool = powder3,
                          .target = level_.machine3,
                          .sound = level_.powderound,
                          .stream = streamOf(powder3),
                          .fadesIn = powderLayer->children(),
                          .rest = kPowderPlace,
                          .bursts = false};
  // fill reports true once the dusting is complete; until then a call has nothing more to do.
  if (!level_.fill(dusting)) return;
  carryHome(powder3, kPowderPlace, kOverTheOtherShaker);
  level_.isToolDone = true;
  level_.CoinMove();
  level_.start(Operation(&ChocolateToppings::powderBlink3), powderBlink3());
}

// A second after a finished dusting the powder is offered again. isToolDone has been true since
// then, and it is lowered together with the bar so that the next dusting starts afresh.
Routine ChocolateToppings::powderBlink3() {
  co_await seconds(1);
  offer(powder3);
  level_.isToolDone = false;
  level_.clearBar();
}

void ChocolateToppings::sugarPour2() {
  const EasedFill dusting{.tool = sugar2,
                          .target = level_.machine3,
                          .sound = level_.powderound,
                          .stream = streamOf(sugar2),
                          .fadesIn = sugarLayer->children(),
                          .rest = kSugarPlace,
                          .bursts = false};
  if (!level_.fill(dusting)) return;
  carryHome(sugar2, kSugarPlace, kOverTheOtherShaker);
  level_.isToolDone = true;
  level_.CoinMove();
  level_.start(Operation(&ChocolateToppings::sugarBlink2), sugarBlink2());
}

Routine ChocolateToppings::sugarBlink2() {
  co_await seconds(1);
  offer(sugar2);
  level_.isToolDone = false;
  level_.clearBar();
}

void ChocolateToppings::fruitMoveFun1(Obj fruit) {
  // One press drops one fruit: the plate is disarmed at the first contact, and the next press aims
  // at it again.
  disarm(level_.machine3);
  // The picture goes but the object stays, since the same fruit is offered again later; what
  // remains on the chocolate is the copy made below.
  fruit->disable<SpriteRenderer>();
  disarm(fruit);
  level_.itemDropSound2->play();
  level_.tickBtn3->show();

  const Obj copy = Object::create("fruit", level_.machine3);
  const auto picture = copy->add<SpriteRenderer>();
  picture->sprite = fruit->sprite();
  copy->setOrder(kFruitOrder);
  copy->setScale(kFruitScale);
  // The copy belongs to machine3, so it takes the dummy's local position and not its place in the
  // world.
  copy->setLocalPosition(dummyFruits[fPlaceCount]->localPosition());
  newFrut.push_back(copy);
  ++arrayCount;
  // The places are used in turn and wrap round: after place kFruitPlaces - 1 comes 0, where a new
  // fruit lies over an earlier one. dummyFruits needs at least kFruitPlaces entries.
  fPlaceCount = (fPlaceCount + 1) % level_.kFruitPlaces;
}

void ChocolateToppings::fruitBlinksFun() {
  level_.start(Operation(&ChocolateToppings::fruitBlinks1), fruitBlinks1());
}

Routine ChocolateToppings::fruitBlinks1() {
  co_await seconds(0.5F);
  showAndOffer(fruits1);
  level_.itemCount = 0;
  level_.itemDropCount = 0;
}

void ChocolateToppings::lockToppings() const {
  for (const Obj bottle : creams) retire(bottle);
  armAll(creamLayers, false);
  retire(sugar2);
  retire(powder3);
  // A fruit dropped just before the tick still has its renderer off, so it is made visible again
  // before it is retired with the others.
  for (const Obj fruit : fruits1) {
    fruit->show();
    fruit->enable<SpriteRenderer>();
    retire(fruit);
  }
}

// The tick also ends the offers still on their way, so the tools that have left stay away.
void ChocolateToppings::tickPress3() {
  if (!takeOnce(level_.tickBtn3)) return;
  for (const Operation pending :
       {Operation(&ChocolateToppings::creamCome), Operation(&ChocolateToppings::powderBlink3),
        Operation(&ChocolateToppings::sugarBlink2), Operation(&ChocolateToppings::fruitBlinks1)}) {
    level_.stop(pending);
  }
  // The same x as their places on the counter and 10.99 lower, so the shakers go straight down.
  slide(sugar2, {4.61F, -10.59F});
  slide(powder3, {2.03F, -10.59F});
  moveToppings({10.6F, 0.6F}, -11.4F);
  lockToppings();
  level_.clearBar();
  // The tick can come in the middle of a pour, when no release has stopped these sounds yet.
  level_.powderound->stop();
  level_.creamSound->stop();
  level_.start(level_.machine3BtnIndi());
}

}  // namespace game
