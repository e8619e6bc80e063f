// The three rolls on the plate are glazed from a rack of bottles, as often as the child likes, and then set in a cup.
#include "game/levels/roll_cake/glaze_and_cups.h"

#include "game/levels/roll_cake/roll_cake.h"

namespace game {
namespace {

constexpr int kBottleOrder = 63;
constexpr int kCarriedOrder = 80;
constexpr Vec3 kOutOfSight{-500, -9220};

}  // namespace

void GlazeAndCups::addRules() {
  level_.rules().onPress(tagged(level3::kGlazeBottleTag),
                         [this](Obj bottle) { level_.holdBottle(bottle, level_.rolling.plateRool); });
  level_.rules().onRelease(tagged(level3::kGlazeBottleTag),
                           [this](Obj bottle) { level_.putDownBottle(bottle, colors); });
  level_.rules().onStay(tagged(level3::kGlazeBottleTag), tagged(level3::kGlazeLayerTag),
                        [this](Obj bottle, Obj layer) { colorsPour(bottle, layer); });

  level_.rules().onPress(tagged(level3::kCupTag), [this](Obj cup) {
    level_.itemCount = cup->number();
    level_.pointAt(level_.rolling.plateRool, 0.1F, 0);
    pulse(cups[level_.itemCount], false);
    cup->get<DragTool>()->itemOrder = cup->order();
    cup->setOrder(kCarriedOrder);
  });
  level_.rules().onRelease(tagged(level3::kCupTag), [this](Obj cup) {
    level_.itemCount = cup->number();
    level_.handIndi->hide();
    pulse(cups[level_.itemCount], true);
    cup->setOrder(cup->get<DragTool>()->itemOrder);
    cupsBlinkFun();
  });
  level_.rules().onBegin(tagged(level3::kCupTag), named("plateRool"), [this](Obj cup, Obj) { cupsPlaceFun(cup); });
}

Routine GlazeAndCups::colorCome() {
  co_await seconds(0.5F);
  const Vec3 p = level_.toppings.gridCreamPos->position();
  slide(level_.rolling.plateRool, level_.kFirstSetPlaces.rollPlate);
  slide(gridColors, {p.x + 1, p.y + 1.4F, p.z});
  co_await seconds(0.8F);
  for (const Obj bottle : colors) {
    offer(bottle);
    bottle->setOrder(kBottleOrder);
  }
  armAll(colorLayers);
  level_.clearBar();
}

// The three rolls are one roll cake: a roll still bare takes the glaze poured on the roll beside it, so the whole cake
// wears the colour the child chose. A roll glazed already keeps its own, and any roll can still be poured over again.
void GlazeAndCups::colorsPour(Obj bottle, Obj layer) {
  List<Obj> bare;
  for (const Obj other : colorLayers) {
    if (other != layer && other->child(0)->alpha() == 0) bare.push_back(other);
  }
  const bool done = level_.pourBottle(bottle, layer, colors, colorSprite);
  for (const Obj other : bare) {
    other->setSprite(layer->sprite());
    other->setAlpha(layer->alpha());
    if (!done) continue;
    other->child(0)->setSprite(layer->child(0)->sprite());
    other->child(0)->setAlpha(kOpaque);
  }
  if (!done) return;
  level_.start(Operation(&GlazeAndCups::colorCome), colorCome());
  level_.tickBtn4->show();
}

// The tick ends an offer still on its way, so the bottles that have left stay away.
void GlazeAndCups::tick4Press() {
  if (!takeOnce(level_.tickBtn4)) return;
  level_.stop(&GlazeAndCups::colorCome);
  level_.stop(&level3::stopItemsANi2);
  const Vec3 p = level_.toppings.gridCreamPos->position();
  slide(gridColors, {p.x + 1, p.y - 11.4F, p.z});
  for (const Obj bottle : colors) {
    retire(bottle);
    streamOf(bottle)->stop();
  }
  level_.creamSound->stop();
  for (const Obj layer : colorLayers) {
    arm(layer);
    layer->setAlpha(kOpaque);
    layer->setSprite(layer->child(0)->sprite());
    layer->child(0)->setAlpha(0);
  }
  level_.clearBar();
  level_.start(cupsCome());
}

Routine GlazeAndCups::cupsCome() {
  const Vec3 p = level_.toppings.gridCreamPos->position();
  slide(gridCups, {p.x + 1, p.y + 1.4F, p.z});
  // The dishes show once their rack stands on the counter, never half risen through the cupboards' front.
  co_await seconds(kSlideTime);
  gridCups->show();
  level_.start(Operation(&GlazeAndCups::cupsBlink), cupsBlink());
}

Routine GlazeAndCups::cupsBlink() {
  co_await seconds(0.1F);
  // A dish set on the plate has left its rack for good: only the others come back.
  const Obj onPlate = level_.rolling.plateRool->child(level3::kPlateCup);
  for (const Obj cup : cups) {
    if (!onPlate->shown() || cup->sprite() != onPlate->sprite()) showAndOffer({cup});
  }
  arm(level_.rolling.plateRool);
  level_.itemCount = 0;
  level_.itemDropCount = 0;
}

void GlazeAndCups::cupsBlinkFun() {
  level_.start(Operation(&GlazeAndCups::cupsBlink), cupsBlink());
}

// The cup that meets the plate is the one set on it, even one let go and gliding home across the plate after the
// re-offer has forgotten which was in the hand.
void GlazeAndCups::cupsPlaceFun(Obj cup) {
  level_.itemCount = cup->number();
  level_.start(cupsPlace());
}

Routine GlazeAndCups::cupsPlace() {
  const int c = level_.itemCount;
  disarm(level_.rolling.plateRool);
  level_.rolling.plateRool->disable<SpriteRenderer>();
  // The dish leaves its rack whole, its front as well as its bowl.
  cups[c]->disable<SpriteRenderer>();
  cups[c]->child(0)->disable<SpriteRenderer>();
  // The log of rolls comes down into the dish whole, never jumping there.
  const Vec3 places[] = {{-1.23F, 0.42F, 1}, {-0.23F, 0.42F, 1}, {0.77F, 0.42F, 1}};
  for (int i = 0; i < level3::kRolls; ++i) {
    tween::moveTo(roolP[i], {.position = places[i], .time = 0.4F, .ease = Ease::easeOutCubic, .local = true});
    roolP[i]->setScale(1);
  }
  const Obj cup = level_.rolling.plateRool->child(level3::kPlateCup);
  cup->show();
  cup->setSprite(cupsprite[c]);
  cup->child(0)->setSprite(cupUpperSprites[c]);
  disarm(cups[c]);
  co_await seconds(0.5F);
  level_.itemDropSound2->play();
  co_await seconds(0.5F);
  tapCount = level_.itemDropCount;
  level_.tickBtn6->show();
}

void GlazeAndCups::tick6Press() {
  if (!level_.tickBtn6->shown()) return;
  level_.tickBtn6->setLocalPosition(kOutOfSight);
  level_.tickBtn6->hide();
  level_.stop(&GlazeAndCups::cupsBlink);
  for (const Obj cup : cups) retire(cup);
  gridCups->hide();
  level_.handIndi->hide();
  level_.start(level_.decgridCome());
}

}  // namespace game
