// The water jug fills a tray of cells; glitter is shaken into the cream bowls; the bowl goes into the fridge with a
// door or comes out of it; jars of juice are poured into it, and the whisk comes back.
#include "game/levels/roll_cake/roll_cake.h"

#include "game/frame/motion_helpers.h"

namespace game {
namespace {

constexpr float kWaterStep = 0.0013F;
constexpr Vec3 kCellGrowth{0.01F, 0.01F};
constexpr float kCellFull = 0.98F;
constexpr int kWaterCells = 8;
constexpr float kJugTilt = 75;
constexpr int kCarriedBottleOrder = 62;
constexpr int kBottleOrder = 41;
constexpr float kBottleRestingTilt = 180;
constexpr Vec3 kBottleAway{-5.25F, -10.92F};
constexpr float kJarTilt = 60;
constexpr int kJars = 5;
constexpr int kJarOrder = 41;
constexpr int kPouredJarOrder = 50;
constexpr int kJarLayerOrder = 48;
constexpr int kWhiskOrder = 47;
constexpr int kFirstWhiskedItem = 7;
constexpr int kWhiskedItem = 12;
constexpr float kSettledTilt = 75;
constexpr int kIceChipsChild = 8;

const List<Vec3> kJarPlaces{{6.17F, -0.8F}, {2.26F, -0.58F}, {4.09F, -1.56F}, {-3.81F, -0.79F}, {-6.04F, -1.58F}};
const List<Vec3> kJarsAway{{6.17F, -10.8F}, {2.26F, -10.58F}, {4.09F, -11.56F}, {-3.81F, -10.79F}, {-6.04F, -10.58F}};

}  // namespace

void level3::addJarRules() {
  rules_.onPress(named("jug2"), [this](Obj held) {
    playHand("handIndiBowl");
    pulse(held, false);
    held->setAngle(kJugTilt);
  });
  rules_.onRelease(named("jug2"), [this](Obj held) {
    handIndi->hide();
    pulse(held, true);
    streamOf(held)->stop();
    waterSound->stop();
    held->setAngle(0);
  });
  rules_.onStay(named("jug2"), tagged(kWaterCellTag), [this](Obj, Obj cell) { pourWater2(cell); });

  rules_.onPress(tagged(kGlitterTag), [this](Obj bottle) {
    jarCounter = bottle->number();
    playHand("handiNidsmallBowls");
    heartbeat(bottle, false);
    bottle->setOrder(kCarriedBottleOrder);
    bottle->setAngle(0);
  });
  rules_.onRelease(tagged(kGlitterTag), [this](Obj bottle) {
    handIndi->hide();
    heartbeat(bottle, true);
    bottle->setOrder(kBottleOrder);
    bottle->setAngle(kBottleRestingTilt);
    streamOf(bottle)->stop();
    glitterSound->stop();
    start(&level3::stopItemsANi, bottle);
  });
  rules_.onPress(tagged(kGlitterChoiceTag), [this](Obj choice) {
    bottleCount = choice->number();
    glitterClick();
  });
  rules_.onStay(tagged(kGlitterTag), tagged(kCreamZoneTag),
                [this](Obj bottle, Obj bowlTouched) { glitterPour(bottle, bowlTouched); });

  // The fridge with a door. Only a bowl named so opens it, and never once the cream bowls are out.
  const auto beforeCreamBowls = [this] { return !isSmallBowlTurn; };
  rules_.onPress(named("bowl4").when(beforeCreamBowls), [this](Obj held) {
    aimAt(fridgeStage.fridge, 1);
    pulse(held, true);
    fridgeStage.setDoorOpen(true);
  });
  rules_.onRelease(named("bowl4").when(beforeCreamBowls), [this](Obj held) {
    stopAiming(fridgeStage.fridge);
    pulse(held, true);
    fridgeStage.setDoorOpen(false);
  });
  fridgeStage.addRules(rules_);

  rules_.onPress(tagged(kJarTag), [this](Obj jar) {
    jarCounter = jar->number();
    playHand("handIndiBowl");
    arm(bowl);
    heartbeat(jar, false);
    jar->setOrder(kCarriedBottleOrder);
    jar->setAngle(kJarTilt);
  });
  rules_.onRelease(tagged(kJarTag), [this](Obj jar) {
    stopAiming(bowl);
    heartbeat(jar, true);
    jar->setOrder(kJarOrder);
    jar->setAngle(0);
    streamOf(jar, 1)->stop();
    waterSound->stop();
    start(&level3::stopItemsANi, jar);
  });
  rules_.onStay(tagged(kJarTag), named("bowl"), [this] { jarPour(); });
}

Routine level3::stopItemsANi(Obj released) {
  co_await seconds(1);
  stopTweens(allBowlItems);
  mixSound->stop();
  if (released->get<RotateHelper>()) spin(released, false);
  released->setAngle(kSettledTilt);
  // Only the hammer's glass is there for sure.
  if (CurrentGlass) CurrentGlass->child(kIceChipsChild)->get<ParticleSystem>()->stop();
  hammerSound->stop();
  waterSound->stop();
}

Routine level3::jugCome2() {
  co_await seconds(0.5F);
  slide(trayIce, {-1.67F, -1.61F});
  slide(jug2, {3.72F, -1.42F});
  co_await seconds(1);
  offer(jug2);
  mixtureCounter = 0;
  isToolDone = false;
  armAll(trayIce->children());
}

void level3::pourWater2(Obj objBowl) {
  waterSound->keepPlaying();
  advanceBar(kWaterStep);
  streamOf(jug2)->play();
  objBowl->enable<SpriteRenderer>();
  objBowl->setScale(objBowl->scale() + kCellGrowth);
  if (objBowl->scale().x <= kCellFull) return;

  isToolDone = true;
  disarm(objBowl);
  if (++mixtureCounter != kWaterCells) return;
  retire(jug2);
  completion->play();
  burst();
  clearBar();
  waterSound->stop();
  streamOf(jug2)->stop();
  jug2->setAngle(0);
  slide(jug2, {3.72F, -11.42F});
  start(fridgeCome3());
}

Routine level3::glitterCome() {
  co_await seconds(1);
  slide(hanger2, {3.21F, 1.9F});
  co_await seconds(0.8F);
  for (int i = 0; i < glitters.count(); ++i) {
    offer(glitters[i]);
    glitters[i]->setOrder(kBottleOrder);
    arm(hanger2->child(i));
  }
  armAll(creamBowl);
  statusSlider->setValue(0);
}

void level3::glitterClick() {
  for (int i = 0; i < 4; ++i) slide(glitters[i], kBottleAway);
  slide(glitters[bottleCount], kBottleAway + Vec3{0, 10});
}

void level3::glitterPour(Obj creamBottle, Obj objBowl) {
  const Obj bottle = glitters[jarCounter];
  const Obj glitter = objBowl->child(kMixedLayer);
  glitter->setSprite(glitterSprites[jarCounter]);
  Color tint = objBowl->child(kJuiceLayer)->get<SpriteRenderer>()->color;
  tint.a = glitter->alpha();
  glitter->get<SpriteRenderer>()->color = tint;
  if (!fill({.tool = bottle,
             .target = objBowl,
             .sound = glitterSound,
             .stream = streamOf(bottle),
             .fadesIn = {glitter},
             .lag = 0.1F,
             .rest = kBottleAway})) {
    return;
  }
  isToolDone = true;
  bottle->setAngle(kBottleRestingTilt);
  glitter->setAlpha(0);
  const Obj kept = glitter->child(0);
  kept->setSprite(glitter->sprite());
  kept->setAlpha(kOpaque);
  glitter->name = creamBottle->name;
  CoinMove();
  start(&level3::glitterCome);
  tickBtn4->show();
}

void level3::tickPress4() {
  // A second press would call the spoon back and lose the bowls already stirred.
  if (!takeOnce(tickBtn4)) return;
  stop(&level3::glitterCome);
  slide(hanger2, {3.27F, 13.06F});
  for (const Obj bottle : glitters) {
    retire(bottle);
    bottle->setOrder(kBottleOrder);
    slide(bottle, kBottleAway);
  }
  start(&level3::spoonCome);
}

Routine level3::jarsCome2() {
  co_await seconds(0.2F);
  for (int i = 0; i < kJars; ++i) slide(jars[i], kJarPlaces[i]);
  co_await seconds(0.8F);
  for (const Obj jar : jars) {
    offer(jar);
    jar->setOrder(kJarOrder);
  }
}

void level3::jarPour() {
  const Obj jar = jars[jarCounter];
  const Obj layer = juiceBowl[jarCounter];
  layer->setOrder(kPouredJarOrder);
  if (!fill({.tool = jar,
             .target = bowl,
             .sound = waterSound,
             .stream = streamOf(jar, 1),
             .fadesIn = {layer},
             .lag = 0.1F})) {
    return;
  }
  isToolDone = true;
  jar->setAngle(0);
  CoinMove();
  for (const Obj each : juiceBowl) each->setOrder(kJarLayerOrder);
  layer->setOrder(kJarLayerOrder + 1);
  start(&level3::jarsCome2);
  tickBtn->show();
}

// The tick ends an offer still on its way, so the jars that have left stay away, and forgets a pour half done.
void level3::tickJarsPress() {
  if (!takeOnce(tickBtn)) return;
  stop(&level3::jarsCome2);
  clearBar();
  waterSound->stop();
  for (int i = 0; i < kJars; ++i) {
    slide(jars[i], kJarsAway[i]);
    retire(jars[i]);
    streamOf(jars[i], 1)->stop();
  }
  start(granderCome2());
}

Routine level3::granderCome2() {
  co_await seconds(0.4F);
  slide(grander, {4.08F, -1.47F});
  co_await seconds(1);
  offer(grander);
  granderTurn2 = true;
  isToolDone = false;
}

void level3::granderRub2() {
  if (!granderSOund->isPlaying()) {
    granderSOund->play();
    grander->setOrder(kWhiskOrder);
    tableClips().play("granderAni");
  }
  mixParticle->play();
  fillValue += (1 - fillValue) * 0.005F;
  showBar(fillValue);
  const bool whisked = fillValue >= 0.9F;
  for (int i = kFirstWhiskedItem; i <= kWhiskedItem; ++i) {
    const Obj layer = bowlItems[i];
    rattle(layer, {0, 0.16F}, 0.4F);
    if (whisked) continue;
    layer->setAlpha(i == kWhiskedItem ? fillValue : 1 - fillValue);
  }
  if (!whisked) return;

  isToolDone = true;
  tableClips().stop();
  disarm(bowlCollider);
  retire(grander);
  grander->setOrder(kWhiskOrder);
  grander->setAngle(0);
  slide(grander, {3.72F, -1.47F});
  grander->setAngle(-51);
  clearBar();
  for (int i = kFirstWhiskedItem; i <= kWhiskedItem; ++i) {
    tween::stop(bowlItems[i]);
    bowlItems[i]->setAlpha(i == kWhiskedItem ? kOpaque : 0);
  }
  celebrate();
  granderSOund->stop();
  mixParticle->stop();
  CoinMove();
  start(creamBowlCome());
}

}  // namespace game
