#include "game/recipe/stages/jars.h"

#include <cmath>

namespace game {
namespace {

constexpr float kJugTilt = 75;
constexpr Vec3 kCellGrowth{0.01F, 0.01F};
constexpr float kCellFull = 0.98F;
constexpr int kHeldOrder = 62;
constexpr int kOfferedOrder = 41;
constexpr float kBottleResting = 180;  // a glitter bottle stands on its cap
constexpr float kGlitterRate = 0.014F;
constexpr float kStillAway = 0.5F;  // how near its place away a bottle still counts as away
constexpr float kJarTilt = 60;
constexpr float kLayerLag = 0.1F;
constexpr int kPouringOrder = 50;  // the jar's layer, as it pours;
constexpr int kLayerOrder = 48;    // the others once it is done,
constexpr int kLatestOrder = 49;   // and itself, over them
constexpr int kWhiskOrder = 47;
constexpr float kWhiskRate = 0.005F;
constexpr float kWhiskAtRest = -51;

}  // namespace

JarsStage::JarsStage(RecipeLevel& level, Shared shared, const Places& places, Rows rows)
    : level_(level), shared_(shared), places_(places), rows_(rows) {}

void JarsStage::addRules(TouchRules& rules) {
  addJugRules(rules);
  addGlitterRules(rules);
  addJarRules(rules);
}

void JarsStage::addJugRules(TouchRules& rules) {
  rules.onPress(named("jug2"), [this](Obj jug) {
    level_.playHand("handIndiBowl");
    pulse(jug, false);
    jug->setAngle(kJugTilt);
  });
  rules.onRelease(named("jug2"), [this](Obj jug) {
    level_.handIndi->hide();
    pulse(jug, true);
    streamOf(jug)->stop();
    level_.waterSound->stop();
    jug->setAngle(0);
  });
  rules.onStay(named("jug2"), tagged(kCellTag), [this](Obj, Obj cell) { pourWater2(cell); });
}

void JarsStage::addGlitterRules(TouchRules& rules) {
  rules.onPress(tagged(kBottleTag), [this](Obj bottle) {
    shared_.turn = bottle->number();
    level_.playHand("handiNidsmallBowls");
    heartbeat(bottle, false);
    bottle->setOrder(kHeldOrder);
    bottle->setAngle(0);
  });
  rules.onRelease(tagged(kBottleTag), [this](Obj bottle) {
    level_.handIndi->hide();
    heartbeat(bottle, true);
    bottle->setOrder(kOfferedOrder);
    bottle->setAngle(kBottleResting);
    streamOf(bottle)->stop();
    glitterSound->stop();
    links.putDown(bottle);
  });
  rules.onPress(tagged(kBottleChoiceTag), [this](Obj choice) {
    bottleCount = choice->number();
    glitterClick();
  });
  rules.onStay(tagged(kBottleTag), tagged(kBowlTag), [this](Obj bottle, Obj bowl) { glitterPour(bottle, bowl); });
}

void JarsStage::addJarRules(TouchRules& rules) {
  rules.onPress(tagged(kJarTag), [this](Obj jar) {
    shared_.turn = jar->number();
    level_.playHand("handIndiBowl");
    arm(shared_.bowl);
    heartbeat(jar, false);
    jar->setOrder(kHeldOrder);
    jar->setAngle(kJarTilt);
  });
  rules.onRelease(tagged(kJarTag), [this](Obj jar) {
    level_.handIndi->hide();
    disarm(shared_.bowl);
    heartbeat(jar, true);
    jar->setOrder(kOfferedOrder);
    jar->setAngle(0);
    streamOf(jar, kJarStream)->stop();
    level_.waterSound->stop();
    links.putDown(jar);
  });
  rules.onStay(tagged(kJarTag), named("bowl"), [this] { jarPour(); });
}

void JarsStage::setToolDone(bool done) const {
  if (shared_.toolDone) *shared_.toolDone = done;
}

Routine JarsStage::jugCome2() {
  co_await seconds(0.5F);
  slide(shared_.tray, places_.tray);
  slide(jug2, places_.jug);
  co_await seconds(1);
  offer(jug2);
  shared_.cellsFull = 0;
  setToolDone(false);
  armAll(shared_.tray->children());
}

// The bar rises over all the cells together; each cell counts once, as it is switched off when full.
void JarsStage::pourWater2(Obj cell) {
  level_.waterSound->keepPlaying();
  level_.advanceBar(rows_.waterStep);
  streamOf(jug2)->play();
  cell->enable<Graphic>();
  cell->setScale(cell->scale() + kCellGrowth);
  if (cell->scale().x <= kCellFull) return;

  setToolDone(true);
  disarm(cell);
  if (++shared_.cellsFull != rows_.cells) return;
  retire(jug2);
  level_.celebrate();
  level_.clearBar();
  level_.waterSound->stop();
  streamOf(jug2)->stop();
  jug2->setAngle(0);
  slide(jug2, places_.jugGone);
  level_.start(links.afterWater());
}

Routine JarsStage::glitterCome() {
  co_await seconds(1);
  slide(hanger2, places_.rack);
  co_await seconds(0.8F);
  for (int i = 0; i < glitters.count(); ++i) {
    offer(glitters[i]);
    // A bottle already picked up again stays in front of the shelf and the bowls while the child holds it.
    if (glitters[i]->order() != kHeldOrder) glitters[i]->setOrder(kOfferedOrder);
    arm(hanger2->child(i));
  }
  armAll(shared_.bowls);
  level_.statusSlider->setValue(0);
}

// The chosen bottle comes up as the others go down; its second slide takes the place of its first.
// Where the level has each bottle wait over its own bowl, a bottle still away first takes the place of its button on
// the rack, so that the child sees the one tapped leave the rack and glide to its bowl.
void JarsStage::glitterClick() {
  const Obj chosen = glitters[bottleCount];
  const Vec3 off = chosen->localPosition() - places_.bottleAway;
  const bool away = std::abs(off.x) + std::abs(off.y) < kStillAway;
  if (places_.waitsByItsBowl && away) chosen->setPosition(hanger2->child(bottleCount)->position());
  for (int i = 0; i < kBottles; ++i) slide(glitters[i], places_.bottleAway);
  slide(chosen, places_.waitsByItsBowl ? places_.bottlesWaiting.at(bottleCount) : places_.bottleChosen);
}

// The glitter takes the colour of what is in the bowl, and a finished shake stays as the glitter's own child, so a
// later one replaces it.
void JarsStage::glitterPour(Obj creamBottle, Obj objBowl) {
  const Obj bottle = glitters[shared_.turn];
  const Obj glitter = objBowl->child(kBowlGlitter);
  glitter->setSprite(glitterSprites[shared_.turn]);
  Color tint = objBowl->child(kBowlColour)->get<Graphic>()->color;
  tint.a = glitter->alpha();
  glitter->get<Graphic>()->color = tint;
  if (!level_.fill({.tool = bottle,
                    .target = objBowl,
                    .sound = glitterSound,
                    .stream = streamOf(bottle),
                    .rate = kGlitterRate,
                    .fadesIn = {glitter},
                    .lag = kLayerLag,
                    .rest = places_.bottleAway})) {
    return;
  }
  setToolDone(true);
  bottle->setAngle(kBottleResting);
  glitter->setAlpha(0);
  const Obj kept = glitter->child(0);
  kept->setSprite(glitter->sprite());
  kept->setAlpha(kOpaque);
  glitter->name = creamBottle->name;
  level_.CoinMove();
  level_.start(engine::Operation{&JarsStage::glitterCome}, glitterCome());
  shared_.glitterTick->show();
}

// The tick ends a re-offer still on its way, so the bottles that have left stay away.
void JarsStage::tickPress4() {
  if (!takeOnce(shared_.glitterTick)) return;
  level_.stop(&JarsStage::glitterCome);
  slide(hanger2, places_.rackGone);
  for (const Obj bottle : glitters) {
    retire(bottle);
    bottle->setOrder(kOfferedOrder);
    slide(bottle, places_.bottleAway);
  }
  level_.start(links.afterGlitter());
}

Routine JarsStage::jarsCome2() {
  co_await seconds(0.2F);
  // Only a jar that is away goes home: one already there, or in the hand, is left to the finger.
  for (int i = 0; i < kJars; ++i) {
    const Obj jar = shared_.jars[i];
    if (emptied_.at(i)) continue;
    if (jar != pointer().held() && jar->localPosition() != places_.jars[i]) slide(jar, places_.jars[i]);
  }
  co_await seconds(0.8F);
  for (int i = 0; i < kJars; ++i) {
    if (emptied_.at(i)) continue;
    offer(shared_.jars[i]);
    shared_.jars[i]->setOrder(kOfferedOrder);
  }
}

void JarsStage::jarsComeFun() {
  level_.start(engine::Operation{&JarsStage::jarsCome2}, jarsCome2());
}

// The jar stays where the finger holds it; the jars' return brings it home. The latest pour lies on top.
void JarsStage::jarPour() {
  const Obj jar = shared_.jars[shared_.turn];
  const Obj layer = juiceBowl[shared_.turn];
  layer->setOrder(kPouringOrder);
  if (!level_.fill({.tool = jar,
                    .target = shared_.bowl,
                    .sound = level_.waterSound,
                    .stream = streamOf(jar, kJarStream),
                    .rate = rows_.jarRate,
                    .fadesIn = {layer},
                    .lag = kLayerLag})) {
    return;
  }
  setToolDone(true);
  jar->setAngle(0);
  if (rows_.emptiedJarsLeave) {
    emptied_.at(shared_.turn) = true;
    streamOf(jar, kJarStream)->stop();
    retire(jar);
    slide(jar, places_.jarsGone.at(shared_.turn));
  }
  level_.CoinMove();
  for (int i = 0; i < shared_.jars.count(); ++i) juiceBowl[i]->setOrder(kLayerOrder);
  layer->setOrder(kLatestOrder);
  jarsComeFun();
  shared_.jarsTick->show();
}

// The tick ends a re-offer still on its way, so the jars that have left stay away, and forgets a pour half done.
void JarsStage::tickJarsPress() {
  if (!takeOnce(shared_.jarsTick)) return;
  level_.stop(&JarsStage::jarsCome2);
  level_.clearBar();
  level_.waterSound->stop();
  for (int i = 0; i < kJars; ++i) {
    const Obj jar = shared_.jars[i];
    slide(jar, places_.jarsGone[i]);
    retire(jar);
    streamOf(jar, kJarStream)->stop();
  }
  level_.start(granderCome2());
}

Routine JarsStage::granderCome2() {
  co_await seconds(0.4F);
  slide(shared_.whisk, places_.whisk);
  co_await seconds(1);
  offer(shared_.whisk);
  shared_.secondWhisk = true;
  setToolDone(false);
}

// It goes on from the first whisking's layers: those after the first batter fade out, and the last fades in.
void JarsStage::granderRub2() {
  const Obj whisk = shared_.whisk;
  if (!shared_.whiskSound->isPlaying()) {
    whisk->setOrder(kWhiskOrder);
    level_.tableClips().play("granderAni");
  }
  List<Obj> layers;
  List<Obj> fading;
  for (int i = rows_.firstWhisked; i <= rows_.whisked; ++i) {
    layers.push_back(shared_.bowlItems[i]);
    if (i < rows_.whisked) fading.push_back(shared_.bowlItems[i]);
  }
  for (const Obj layer : layers) rattle(layer, {0, 0.16F}, 0.4F);
  if (!level_.fill({.tool = whisk,
                    .target = shared_.whiskTarget,
                    .sound = shared_.whiskSound,
                    .stream = shared_.whiskParticle,
                    .rate = kWhiskRate,
                    .fadesIn = {shared_.bowlItems[rows_.whisked]},
                    .fadesOut = fading,
                    .rest = places_.whiskRest})) {
    return;
  }
  setToolDone(true);
  level_.tableClips().stop();
  whisk->setOrder(kWhiskOrder);
  whisk->setAngle(kWhiskAtRest);
  stopTweens(layers);
  level_.CoinMove();
  if (links.afterSecondWhisk) level_.start(links.afterSecondWhisk());
}

}  // namespace game
