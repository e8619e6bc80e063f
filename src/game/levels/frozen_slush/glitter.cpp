// Stages that only a scene starts: glitter on the mixture bowls, the bowl in and out of the fridge, and jars poured
// into the bowl.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {
namespace {

constexpr Vec3 kBottleDown{-5.25F, -10.92F};
constexpr Vec3 kBottleUp{-5.25F, -0.92F};
constexpr int kBottleOrder = 41;
constexpr int kInHandOrder = 62;
constexpr std::array<Vec3, 5> kJarPlaces{
    {{6.17F, -0.8F}, {2.26F, -0.58F}, {4.09F, -1.56F}, {-3.81F, -0.79F}, {-6.04F, -1.58F}}};
constexpr std::array<Vec3, 5> kJarsAway{
    {{6.17F, -10.8F}, {2.26F, -10.58F}, {4.09F, -11.56F}, {-3.81F, -10.79F}, {-6.04F, -10.58F}}};

void stopLater(Obj item) {
  const auto tool = item->get<level5DragTool>();
  tool->start(tool->stopItemsANi());
}

}  // namespace

void level5::addGlitterRules() {
  rules_.onPress(tagged(kGlitterTag), [this](Obj bottle) {
    jarCounter = bottle->number();
    playHand("handiNidsmallBowls");
    heartbeat(bottle, false);
    bottle->setOrder(kInHandOrder);
    bottle->setAngle(0);
  });
  rules_.onRelease(tagged(kGlitterTag), [this](Obj bottle) {
    handIndi->hide();
    heartbeat(bottle, true);
    bottle->setOrder(kBottleOrder);
    bottle->setAngle(180);
    streamOf(bottle)->stop();
    glitterSound->stop();
    stopLater(bottle);
  });
  rules_.onStay(tagged(kGlitterTag), tagged(kSmallBowlTag),
                [this](Obj bottle, Obj small) { glitterPour(bottle, small); });
  rules_.onPress(tagged(kGlitterChoiceTag), [this](Obj choice) {
    bottleCount = choice->number();
    glitterClick();
  });

  rules_.onPress(tagged(kJarTag), [this](Obj jar) {
    jarCounter = jar->number();
    playHand("handIndiBowl");
    arm(bowl);
    heartbeat(jar, false);
    jar->setOrder(kInHandOrder);
    jar->setAngle(60);
  });
  rules_.onRelease(tagged(kJarTag), [this](Obj jar) {
    handIndi->hide();
    disarm(bowl);
    heartbeat(jar, true);
    jar->setOrder(kBottleOrder);
    jar->setAngle(0);
    streamOf(jar, 1)->stop();
    waterSound->stop();
    stopLater(jar);
  });
  rules_.onStay(tagged(kJarTag), named("bowl"), [this] { jarPour(); });

  fridgeStage.addRules(rules_);
}

void level5::glitterClick() {
  for (int i = 0; i < 4; ++i) slide(glitters[i], kBottleDown);
  slide(glitters[bottleCount], kBottleUp);
}

void level5::glitterPour(Obj creamBottle, Obj objBowl) {
  glitterSound->keepPlaying();
  fillValue += (1 - fillValue) * 0.014F;
  showBar(fillValue);
  const Obj bottle = glitters[jarCounter];
  streamOf(bottle)->play();
  const Obj glitter = objBowl->child(2);
  glitter->setSprite(glitterSprites[jarCounter]);
  Color tint = objBowl->child(1)->get<Graphic>()->color;
  tint.a = fillValue - 0.1F;
  glitter->get<Graphic>()->color = tint;
  if (fillValue < 0.9F) return;

  disarm(objBowl);
  retire(bottle);
  slide(bottle, kBottleDown);
  bottle->setAngle(180);
  clearBar();
  glitter->setAlpha(0);
  const Obj kept = glitter->child(0);
  kept->setSprite(glitter->sprite());
  kept->setAlpha(kOpaque);
  glitter->name = creamBottle->name;
  celebrate();
  glitterSound->stop();
  streamOf(bottle)->stop();
  CoinMove();
  start(&level5::glitterCome);
  tickBtn4->show();
}

Routine level5::glitterCome() {
  co_await seconds(1);
  slide(hanger2, {3.21F, 1.9F});
  co_await seconds(0.8F);
  for (int i = 0; i < glitters.count(); ++i) {
    arm(glitters[i]);
    freeze(glitters[i], false);
    heartbeat(glitters[i], true);
    glitters[i]->setOrder(kBottleOrder);
    arm(hanger2->child(i));
  }
  armAll(creamBowl);
  statusSlider->setValue(0);
}

void level5::tickPress4() {
  if (!takeOnce(tickBtn4)) return;
  stop(&level5::glitterCome);
  slide(hanger2, {3.27F, 13.06F});
  for (const Obj bottle : glitters) {
    retire(bottle);
    bottle->setOrder(kBottleOrder);
    slide(bottle, kBottleDown);
  }
  start(spoonCome());
}

Routine level5::jarsCome2() {
  co_await seconds(0.2F);
  for (int i = 0; i < 5; ++i) slide(jars[i], kJarPlaces[i]);
  co_await seconds(0.8F);
  for (const Obj jar : jars) {
    arm(jar);
    freeze(jar, false);
    heartbeat(jar, true);
    jar->setOrder(kBottleOrder);
  }
}

void level5::jarPour() {
  waterSound->keepPlaying();
  fillValue += (1 - fillValue) * 0.01F;
  showBar(fillValue);
  const Obj jar = jars[jarCounter];
  streamOf(jar, 1)->play();
  const Obj layer = juiceBowl[jarCounter];
  layer->setOrder(50);
  layer->setAlpha(fillValue - 0.1F);
  if (fillValue < 0.9F) return;

  disarm(bowl);
  retire(jar);
  jar->setAngle(0);
  clearBar();
  layer->setAlpha(kOpaque);
  celebrate();
  waterSound->stop();
  streamOf(jar, 1)->stop();
  CoinMove();
  for (int i = 0; i < jars.count(); ++i) juiceBowl[i]->setOrder(48);
  layer->setOrder(49);
  start(&level5::jarsCome2);
  tickBtn->show();
}

void level5::tickJarsPress() {
  if (!takeOnce(tickBtn)) return;
  stop(&level5::jarsCome2);
  for (int i = 0; i < 5; ++i) slide(jars[i], kJarsAway[i]);
  for (const Obj jar : jars) retire(jar);
  start(granderCome2());
}

}  // namespace game
