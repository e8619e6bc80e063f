// The big bowl fills four small ones; each gets a cream of its own colour, and the spoon blends them.
#include "game/frame/sound_bank.h"
#include "game/levels/slush/slush.h"

namespace game {
namespace {

// Runs the four small bowls through three rounds: the big bowl fills them, each gets its cream,
// and the spoon blends them. The stay rows do the work a little at a time, and the call that
// completes a bowl or a cream moves a counter on. mixtureCounter counts the filled bowls and
// later, set back to zero, the blended ones; colorCount names the bottle and the bowl whose turn
// it is. The last bowl of a round starts the next one, and after the blending the slush machine
// comes.
constexpr float kSmallBowlX[] = {6.39F, 3.63F, 0.96F, -1.69F};
constexpr Vec3 kBottleAway{0.25F, -14.16F};
constexpr std::string_view kSmallBowlsHint = "handiNidsmallBowls";
constexpr float kBlendStep = 0.007F;
constexpr int kLastingBowlItems = 17;  // those after them go once everything is blended

constexpr int kBottleOrder = 41;
constexpr int kSpoonInBowlOrder = 43;
constexpr int kSpoonOrder = 51;
constexpr int kInHandOrder = 62;

Ref<ParticleSystem> splashesOf(Obj smallBowl) {
  return smallBowl->child(level1::kSplashes)->getAbove<ParticleSystem>();
}

void stopLayers(Obj smallBowl) {
  // Relies on the layers being consecutive children, from kMixture up to kMixed.
  for (int layer = level1::kMixture; layer <= level1::kMixed; ++layer) tween::stop(smallBowl->child(layer));
}

}  // namespace

void level1::addColourRules() {
  // The big bowl answers to press and release here only after creamBowlCome has raised
  // isSmallBowlTurn.
  const Match bigBowl = named("bowl").when([this] { return isSmallBowlTurn; });
  rules_.onPress(bigBowl, [this](Obj item) {
    playHand(kSmallBowlsHint);
    pulse(item, false);
    item->setAngle(-65);
  });
  rules_.onRelease(bigBowl, [this](Obj item) {
    handIndi->hide();
    pulse(item, true);
    item->setAngle(0);
    waterSound->stop();
    pourParticle->stop();
  });
  rules_.onStay(named("bowl"), tagged(kSmallBowlTag), [this](Obj, Obj small) { mixturePourInsmallBowl(small); });

  rules_.onPress(tagged(kBottleTag), [this](Obj bottle) {
    pointAt(creamBowl[colorCount], 1.4F);
    pulse(bottle, false);
    // Only the bowl with the bottle's own index is armed, so a cream cannot go into another
    // colour's bowl.
    arm(creamBowl[colorCount]);
    bottle->setOrder(kInHandOrder);
    bottle->setAngle(180);
  });
  rules_.onRelease(tagged(kBottleTag), [this](Obj bottle) {
    handIndi->hide();
    pulse(bottle, true);
    disarm(creamBowl[colorCount]);
    bottle->setAngle(0);
    creamSound->stop();
    streamOf(bottle)->stop();
  });
  rules_.onStay(tagged(kBottleTag), tagged(kSmallBowlTag), [this](Obj bottle, Obj small) { creamPour(bottle, small); });

  rules_.onPress(named("spoon"), [this](Obj item) {
    playHand(kSmallBowlsHint);
    pulse(item, false);
    item->setAngle(36);
  });
  rules_.onRelease(named("spoon"), [this](Obj item) {
    stopStirring();
    arrow->hide();
    handIndi->hide();
    pulse(item, true);
    item->setAngle(-36);
    item->setOrder(kSpoonOrder);
    item->get<level1DragTool>()->start(&level1DragTool::stopItemsANi);
  });
  rules_.onStay(named("spoon"), tagged(kSmallBowlTag), [this](Obj, Obj small) {
    arrow->hide();
    spoonRub(small);
  });
  rules_.onEnd(named("spoon"), tagged(kSmallBowlTag), [](Obj, Obj small) {
    log::debug(small->name);
    stopLayers(small);
    splashesOf(small)->stop();
  });
}

void level1::slideSmallBowls(float y) const {
  for (int i = 0; i < kColours; ++i) slide(creamBowl[i], {kSmallBowlX[i], y});
}

Routine level1::creamBowlCome() {
  co_await seconds(0.001F);
  slide(bowl, {-5.26F, -0.55F});
  slideSmallBowls(-1.2F);
  co_await seconds(0.9F);
  // Offered once the slides have had 0.9 seconds, and the turn is opened last.
  offer(bowl);
  armAll(creamBowl);
  isSmallBowlTurn = true;
}

// One bar spans all four bowls, here and when they are stirred.
void level1::mixturePourInsmallBowl(Obj objBowl) {
  waterSound->keepPlaying();
  pourParticle->play();
  advanceBar(0.0037F);
  const Obj mixture = objBowl->child(kMixture);
  mixture->setScale(mixture->scale() + Vec3{0.01F, 0.01F});
  // A mixture grows by 0.01 a call until it is past 0.65, and is then set to its full size, so the
  // bowls end alike however large they were on the last call.
  if (mixture->scale().x <= 0.65F) return;

  mixture->setScale({0.8F, 1, 0});
  disarm(objBowl);
  // The bowl was disarmed just before, so it is counted once. The big bowl leaves only when the
  // count reaches kColours.
  if (++mixtureCounter != kColours) return;

  retire(bowl);
  celebrate();
  clearBar();
  waterSound->stop();
  pourParticle->stop();
  tickPress2();
}

void level1::tickPress2() {
  slideInWorld(bowl, {-5.26F, -11.19F});
  if (tickBtn2) tickBtn2->hide();
  // The small bowls are retired until a bottle is pressed, which arms the one it belongs to.
  for (const Obj small : creamBowl) retire(small);
  isColourTurn_ = true;
  start(&level1::creamCome);
}

Routine level1::creamCome() {
  co_await seconds(0.8F);
  slide(creams[colorCount], {0.25F, 4.16F});
  co_await seconds(0.5F);
  offer(creams[colorCount]);
  creams[colorCount]->setOrder(kBottleOrder);
}

void level1::creamPour(Obj creamBottle, Obj objBowl) {
  if (!fill({.tool = creamBottle,
             .target = objBowl,
             .sound = creamSound,
             .stream = streamOf(creamBottle),
             .fadesIn = {objBowl->child(kCream)},
             .lag = 0.1F,
             .rest = kBottleAway})) {
    return;
  }
  CoinMove();
  // The flag and the next step come from the same count: with four colours, 1 to 3 bring the next
  // bottle, and 4 ends the turn and brings the spoon.
  isColourTurn_ = ++colorCount < kColours;
  start(isColourTurn_ ? &level1::creamCome : &level1::spoonCome);
}

void level1::tickPress3() {
  // Reading the flag also lowers it, so a second press does nothing, nor does one after the last
  // cream. While it is up, colorCount is below kColours, which the indexing further down needs.
  if (!std::exchange(isColourTurn_, false)) return;
  // creamCome may still be waiting, and would otherwise bring in and offer a bottle after the
  // spoon's turn has begun.
  stop(&level1::creamCome);
  if (hanger) hanger->hide();
  for (const Obj bottle : creams) {
    retire(bottle);
    bottle->setOrder(kBottleOrder);
  }

  // The bottle whose turn it is may be on stage, or even pouring.
  const Obj bottle = creams[colorCount];
  slide(bottle, kBottleAway);
  bottle->setAngle(0);
  streamOf(bottle)->stop();
  creamSound->stop();
  disarm(creamBowl[colorCount]);
  handIndi->hide();
  clearBar();

  start(spoonCome());
  glittersChoose->play();
}

Routine level1::spoonCome() {
  SoundManager23::play(&SoundManager23::mixSpeakSound);
  co_await seconds(0.8F);
  slide(spoon, {-5.14F, -0.91F});
  co_await seconds(1);
  offer(spoon);
  armAll(creamBowl);
  // spoonRub adds to this alpha and takes it as the measure of a bowl's progress, so it has to
  // start at 0.
  for (const Obj small : creamBowl) small->child(kMixed)->setAlpha(0);
  mixtureCounter = 0;
}

void level1::spoonRub(Obj objCollision) {
  if (!mixSound->isPlaying()) {
    mixSound->play();
    spoon->setOrder(kSpoonInBowlOrder);
  }
  splashesOf(objCollision)->play();
  // One bowl takes 140 reports, so four take 560, and 560 times 0.0018 is 1.008: the bar is full
  // about when the last bowl is done.
  advanceBar(0.0018F);

  const Obj mixed = objCollision->child(kMixed);
  mixed->setAlpha(mixed->alpha() + kBlendStep);
  mixed->setLocalPosition(kPlaces.blend);
  const bool done = mixed->alpha() > 0.98;  // in double precision, which makes it 140 reports
  for (const int index : {kMixture, kCream, kColour}) {
    const Obj layer = objCollision->child(index);
    // The old layers fade by the same step as the blend appears. An opaque one would still be at
    // about 0.02 when the blend is done, so it is set to 0.
    layer->setAlpha(done ? 0 : layer->alpha() - kBlendStep);
  }
  // This child follows the bar shared by the four bowls, not its own bowl. When the first bowl is
  // done the bar is near 0.25 and the child near 0.75, so it has to be cleared outright.
  objCollision->child(kColour)->child(0)->setAlpha(done ? 0 : 1 - fillValue);
  if (!done) return;

  mixed->setAlpha(kOpaque);
  stopLayers(objCollision);
  splashesOf(objCollision)->stop();
  // Disarmed, the blended bowl gives no more reports and is counted once.
  disarm(objCollision);
  if (++mixtureCounter == kColours) finishStirring();
}

void level1::finishStirring() {
  retire(spoon);
  slide(spoon, {-5.14F, -11.6F});
  celebrate();
  clearBar();
  stopStirring();
  for (int i = kLastingBowlItems; i < allBowlItems.count(); ++i) allBowlItems[i]->hide();
  whenAllMixDone->play();
  jarCounter = 0;
  start(hanger3Come());
}

// Shared by the spoon's release, the end of the blending and the delayed stop below, so it may run
// when nothing is moving. mixParticlesS needs at least kColours entries.
void level1::stopStirring() const {
  stopTweens(allBowlItems);
  mixSound->stop();
  for (int i = 0; i < kColours; ++i) mixParticlesS[i]->stop();
}

// Started when the spoon is let go, it repeats the stop a second later and also ends the bottles'
// streams and the water. It belongs to the drag tool, so it reaches the level through
// level1::instance.
Routine level1DragTool::stopItemsANi() {
  co_await seconds(1);
  const level1& slush = *level1::instance;
  slush.stopStirring();
  for (const Obj bottle : slush.creams) streamOf(bottle)->stop();
  slush.waterSound->stop();
}

}  // namespace game
