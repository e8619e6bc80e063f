// The dough: each ingredient pours as soon as it touches the bowl, goes away, and brings the next one in. The spoon or
// the hand mixer then works the bowl until the dough is smooth.
#include "game/levels/cake_making/cake_making.h"

namespace game {
namespace {

constexpr float kComeTime = 1;
constexpr float kPourMove = 0.5F;
constexpr float kToolLeaves = 1;  // seconds a used tool takes to go out behind the wall, seen all the way
constexpr float kStirPunch = 10;
constexpr float kSpoonLaid = 65;      // degrees, as the stirred spoon is taken away
constexpr float kMixerCarried = -50;  // and the hand mixer, once the dough is done

void punchTurn(Obj thing, float degrees, float time) {
  tween::punchRotation(thing, {.z = degrees, .time = time});
}

// An item's stream, its child 0, shows and runs while it pours.
void pouring(Obj item, bool on) {
  const Obj stream = item->child(CakeMakingManager::kStream);
  stream->setActive(on);
  if (const auto particles = stream->get<ParticleSystem>(); particles && on) {
    particles->play();
  } else if (particles) {
    particles->stop();
  }
}

}  // namespace

Routine CakeMakingManager::comeIn() {
  const std::string scene = sceneName();
  if (scene == kDough || scene == kCupcakeDough || scene == kDonutDough) {
    slideInWorld(MakingBowl, kPlaces.bowl, kComeTime);
    co_await seconds(kComeTime);
    start(arrive(Flour, kPlaces.flour));
  } else if (scene == kShake) {
    fruits.roundSetUp();
  }
}

void CakeMakingManager::pour(Obj obj, Obj target, const Pour& how, Ref<AudioSource> sound) {
  if (sound == flourSound) {
    playOnce(sound);
  } else {
    sound->play();
  }
  pulse(obj, false);
  // Its stream is shown, still dry, so that it is aimed over the target as the item tips.
  obj->child(kStream)->show();
  slideInWorld(obj, target->position() + how.over, kPourMove);
  tween::rotateTo(obj, {0, 0, how.tilt}, kPourMove);
  disarm(obj);
  stopItem(obj);
}

void CakeMakingManager::FlourTouch(Obj obj) {
  pour(obj, MakingBowl, kPourInBowl, flourSound);
  start(GoAway(obj, WaterJug));
}

void CakeMakingManager::waterJugTouch(Obj obj) {
  pour(obj, MakingBowl, kPourInBowl, waterSound);
  pulse(MakingBowl->child(kWaterLayer), true);
  pulse(WaterJug->child(kItemPulse), true);
  start(GoAway(obj, Eggs));
}

void CakeMakingManager::MilkJugTouch(Obj obj) {
  pour(obj, MakingBowl, kPourInBowl, waterSound);
  pulse(MakingBowl->child(kMilkLayer), true);
  MilkJug->child(kMilkPouring)->show();
  Sugar->show();
  arm(Sugar);
  start(GoAway(obj, Sugar));
}

void CakeMakingManager::SugarTouch(Obj obj) {
  pour(obj, MakingBowl, kSugarInBowl, flourSound);
  pulse(MakingBowl->child(kSugarLayer), true);
  if (inScene(kDonutDough)) {
    start(GoAwayDonuts(obj));
  } else {
    start(GoAway(obj, spoon));
  }
}

Routine CakeMakingManager::GoAway(Obj obj, Obj nextItem) {
  co_await pourAndGo(obj);
  start(arrive(nextItem, kPlaces.nextItem));
}

// The item pours for a while, rights itself, and goes.
Routine CakeMakingManager::pourAndGo(Obj obj, GoAwayRow row) {
  co_await seconds(0.5F);
  pouring(obj, true);
  if (row.growsBowl) pulse(MakingBowl->child(kFlourLayer), true);
  co_await seconds(kPouring);
  if (row.cheersFirst) RandomSpeakingSound();
  if (row.endsMilk) MilkJug->child(kMilkPouring)->hide();
  pouring(obj, false);
  flourSound->stop();
  waterSound->stop();
  tween::rotateTo(obj, {}, 0.3F);
  co_await seconds(0.5F);
  if (!row.cheersFirst) RandomSpeakingSound();
  slideInWorld(obj, obj->position() + kPlaces.awayBy, kPourMove);
  co_await seconds(kPourMove);
  obj->hide();
}

// The dough is mixed with the hand mixer: the bowl makes room for it, and the bar shows how far it has gone.
Routine CakeMakingManager::GoAwayDonuts(Obj obj) {
  co_await pourAndGo(obj);
  slide(MakingBowl, kPlaces.bowlAside, kPourMove);
  start(arrive(HandGrander, kPlaces.mixer));
  statusSlider->object()->show();
}

void CakeMakingManager::EggTouch(Obj obj) {
  stopItem(obj);
  slideInWorld(obj, kPlaces.eggCracks, kPourMove);
  pulse(obj, false);
  disarm(obj);
  start(EggWait(obj));
}

// The egg knocks on the rim, cracks over the bowl frame by frame, and its yolk is in.
Routine CakeMakingManager::EggWait(Obj obj) {
  co_await seconds(0.7F);
  tween::punchPosition(obj, {.y = 0.5F, .time = 1});
  eggsound->play();
  co_await seconds(0.5F);
  obj->get<Graphic>()->setEnabled(false);
  obj->child(0)->show();
  slideInWorld(obj, MakingBowl->position() + kPlaces.eggOver, kPourMove);
  co_await seconds(0.5F);
  for (int frame = 1; frame < kEggFrames; ++frame) {
    obj->child(frame - 1)->hide();
    obj->child(frame)->show();
    co_await seconds(0.2F);
  }
  MakingBowl->child(kEggInBowl)->show();
  co_await seconds(1);
  obj->get<Graphic>()->setEnabled(true);
  obj->child(kEggFrames - 1)->hide();
  RandomSpeakingSound();
  slideInWorld(obj, MakingBowl->position() + kPlaces.awayBy, kPourMove);
  co_await seconds(kPourMove);
  Eggs->hide();
  start(arrive(MilkJug, kPlaces.nextItem));
}

// Every report of the spoon in the bowl stirs a little more of the dough in. It is done once, and the spoon keeps its
// shape for the pan.
void CakeMakingManager::SpoonTouch() {
  if (doughDone_) return;
  playOnce(MixingSound);
  for (int layer = kFlourLayer; layer <= kSugarLayer; ++layer) punchTurn(MakingBowl->child(layer), kStirPunch, 2);
  const Obj dough = MakingBowl->child(kDoughLayer);
  dough->setAlpha(dough->alpha() + kStirStep);
  if (dough->alpha() < kDoughDone) return;
  doughDone_ = true;
  stopItem(spoon);
  slideInWorld(spoon, spoon->position() + kPlaces.awayBy, kToolLeaves);
  // It is lifted out and laid over as it is taken away, not left standing on its tip; the pan's step sets it upright.
  tween::rotateTo(spoon, {.rotation = Vec3{0, 0, kSpoonLaid}, .time = kPourMove});
  start(outOfSight(spoon));
  MixingSound->stop();
  ps->stop();
  start(fruits.showFruits());
}

// A tool sent away from wherever it was stirring may stop half behind the wall: it is put out of sight once there,
// and shown again when a later step brings it back.
Routine CakeMakingManager::outOfSight(Obj item) {
  co_await seconds(kToolLeaves);
  item->hide();
}

void CakeMakingManager::HandGranderTouch() {
  if (mixerDone_) return;
  playOnce(JocerMachineSound);
  if (!ps->isEmitting()) ps->play();
  showBar(statusSlider->value() + kMixerStep);
  if (statusSlider->value() < kBarDone) return;
  mixerDone_ = true;
  ps->stop();
  statusSlider->object()->hide();
  stopItem(HandGrander);  // so that it goes, and does not glide back to where it was picked up
  // It goes from where it is seen working, down in the dough, not from under the finger.
  HandGrander->setPosition(HandGrander->position() + HandGrander->flourish.position);
  HandGrander->flourish.position = {};
  slideInWorld(HandGrander, kPlaces.mixerGone, kComeTime);
  // Lifted out and carried off leaning the way it goes, it does not read as standing on the counter beside the bowl.
  tween::rotateTo(HandGrander, {.rotation = Vec3{0, 0, kMixerCarried}, .time = kPourMove});
  JocerMachineSound->stop();
  start(Complte());
}

Routine CakeMakingManager::Complte() {
  co_await seconds(2);
  FullParti->play();
  ItemPlaceSound->play();
  co_await seconds(1);
  HandGrander->hide();
  levelUp->show();
  JocerMachineSound->stop();
}

}  // namespace game
