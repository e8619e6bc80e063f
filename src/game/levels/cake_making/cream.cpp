// The cream block is crushed and carried to the cream bowl; milk, sugar and the two powders follow it in, and the bowl
// is emptied into the pan.
#include "game/levels/cake_making/cream.h"

#include "game/levels/cake_making/cake_making.h"

namespace game {
namespace {

constexpr std::string_view kDone = "Player";  // the tag of a pourer that no longer punches the dough bowl
constexpr CakeMakingManager::Pour kLiquidInBowl{{-3, 1.1F}, -45};
constexpr CakeMakingManager::Pour kSugarInBowl{{-2, 1.1F}, -45};
constexpr float kCreamInBowl = 0.7F;  // the beaten cream's size in the bowl, clear of its walls
constexpr float kBowlTipped = 100;    // degrees: the bowl pours mouth down over the pan
constexpr float kLeftInBowl = 0.1F;   // of what the bowl held, once it has poured
constexpr Vec3 kMalletHopsBy{0, 0.5F};
constexpr float kMalletSwings = 25;      // degrees
constexpr float kTrayTipped = -65;       // degrees: the wrapper tips its open side down over the bowl
constexpr Vec3 kTrayGone{-7, -2};        // where the emptied wrapper is put away, behind the stage's left wall
constexpr Vec3 kTrayTipsFrom{-1.3F, 2};  // from above the bowl: up and to its left, its open side over the mouth
constexpr float kCrumbsRun = 1.2F;       // seconds the pieces run off the paper into the bowl
constexpr float kHeapAtFirst = 0.15F;    // of the heap in the bowl, as the first pieces land
constexpr float kTrayLeaves = 0.4F;      // seconds
// The paper tips slowly as it comes over the bowl, and its pieces start to run off as soon as it leans far enough,
// this long before it is fully tipped, rather than clinging to it once it is.
constexpr float kTipsAfter = 0.2F;
constexpr float kTipping = 0.9F;
constexpr float kRunsEarly = 0.4F;
constexpr float kOverTheBowl = 1;  // seconds the block takes to come over the bowl

}  // namespace

void adopt(Obj child, Obj parent) {
  const auto worldScale = [](Obj thing) {
    Vec3 scale{1, 1, 1};
    for (Obj at = thing; at; at = at->parent()) {
      const Vec3 own = at->scale();
      scale = {scale.x * own.x, scale.y * own.y, scale.z * own.z};
    }
    return scale;
  };
  const Vec3 at = child->position();
  const Vec3 size = worldScale(child);
  const Vec3 before = child->scale();
  child->setParent(parent);
  const Vec3 holder = worldScale(parent);
  const Vec3 after{size.x / holder.x, size.y / holder.y, size.z / holder.z};
  child->setScale(after);
  child->setPosition(at);
  // Its pulse goes on around the size it keeps.
  if (const auto grow = child->get<ScaleHelper2>()) {
    const Vec3 to = grow->FinalScale;
    grow->FinalScale = {to.x * after.x / before.x, to.y * after.y / before.y, to.z * after.z / before.z};
  }
}

void becomeDraggable(Obj thing) {
  if (!thing->get<MakingDrag>()) thing->add<MakingDrag>();
  if (!thing->get<MakingCollider>()) {
    thing->add<MakingCollider>();
    thing->add<Body>();
  }
  const auto tool = thing->get<MakingDrag>();
  tool->startPos = thing->position();
  arm(thing);
  tool->setFrozen(false);
}

void CreamChain::CrushCream(Obj collision) {
  foamSound->play();
  m_.fruits.fruitHandNew->hide();
  tween::punchRotation(collision, {.z = 3, .time = 0.5F});
  disarm(collision);
  ++CrushCounter;
  // The mallet bounces up off the block: a small recoil, so that it stays on the counter in the stage.
  tween::punchPosition(CreamCrusher, {.position = kMalletHopsBy, .time = 1});
  // and swings: its head comes up and down again on the block.
  tween::punchRotation(CreamCrusher, {.z = kMalletSwings, .time = 0.6F});
  const Vec3 size = CreamForm->scale();
  CreamForm->setScale({size.x + kCrushSquash, size.y - kCrushSquash, size.z});
  if (CrushCounter >= kCrushHits) {
    // The crushed heap stands at its own size before it starts to pulse: a pulse keeps the size it starts from, and
    // would go on pulsing the squashed block's.
    CreamForm->setSprite(crushedCream);
    CreamForm->setScale(1);
    if (crushedCheer) crushedCheer->play();
    pulse(collision, true);
    collision->setOrder(crushedOrder);
    disarm(CreamCrusher);
    freeze(CreamCrusher);
    slideInWorld(CreamCrusher, kPlaces.crusherGone, 0.5F);
    becomeDraggable(CreamForm);
    disarm(CreamForm);  // until its second is up
    m_.RandomSpeakingSound();
    slideInWorld(CreamBowl, kPlaces.bowlIn, 1);
    arm(CreamBowl);
    tween::punchRotation(CreamForm, {.z = 3, .time = 0.5F});
    pulse(CreamForm, true);
  }
  m_.start(creamCollider(collision));
}

// One swing is one hit: the block takes none for a second.
Routine CreamChain::creamCollider(Obj temp) {
  co_await seconds(1);
  arm(temp);
}

void CreamChain::CreamTouch() {
  AnimatedHand->hide();
  disarm(CreamForm);
  freeze(CreamForm);
  slideInWorld(CreamForm, CreamBowl->position() + kPlaces.blockOverBowl + kTrayTipsFrom, kOverTheBowl);
  // On its way it tips, open side down over the bowl, so that the pieces slide off it.
  tween::rotateTo(CreamForm,
                  {.rotation = Vec3{0, 0, kTrayTipped}, .time = kTipping, .delay = kTipsAfter, .ease = Ease::linear});
  m_.start(HideCream());
}

Routine CreamChain::HideCream() {
  const bool pours = CreamTray && creamChunks;
  constexpr float kTipped = kTipsAfter + kTipping;
  co_await seconds(pours ? kTipped - kRunsEarly : kTipped);
  // The pieces run off the tipping paper's lip into the bowl, where they heap up as they fall, small enough to lie
  // under its rim; the empty paper is then put away. They stay pieces until the milk beats them smooth.
  Ref<ParticleSystem> crumbs;
  if (pours) {
    tween::stop(CreamForm);
    CreamTray->setPosition(CreamForm->position());
    CreamTray->setScale(CreamForm->scale());
    CreamTray->setRotation(CreamForm->rotation());
    slideInWorld(CreamTray, CreamBowl->position() + kPlaces.blockOverBowl + kTrayTipsFrom,
                 kOverTheBowl - kTipped + kRunsEarly);
    tween::rotateTo(CreamTray, {.rotation = Vec3{0, 0, kTrayTipped}, .time = kRunsEarly, .ease = Ease::linear});
    CreamTray->show();
    CreamForm->setSprite(creamChunks);
    CreamForm->setRotation({});
    CreamForm->setPosition(CreamBowl->position() + kPlaces.blockInBowl);
    CreamForm->setScale(Vec3::all(kHeapAtFirst));
    tween::scaleTo(CreamForm,
                   {.scale = Vec3::all(kCreamInBowl), .time = kCrumbsRun + kRunsEarly, .ease = Ease::easeOutQuad});
    if (CreamTray->childCount() > 0) crumbs = streamOf(CreamTray);
    if (crumbs) {
      crumbs->object()->show();
      crumbs->play();
    }
  } else {
    tween::rotateTo(CreamForm, {.rotation = Vec3{}, .time = 0.6F});
    slideInWorld(CreamForm, CreamBowl->position() + kPlaces.blockInBowl, 0.6F);
    tween::scaleTo(CreamForm, {.scale = Vec3::all(kCreamInBowl), .time = 0.6F});
  }
  m_.RandomSpeakingSound();
  co_await seconds(pours ? kCrumbsRun + kRunsEarly : 1.2F);
  if (crumbs) crumbs->stop();
  if (pours) {
    tween::moveTo(CreamTray, {.position = kTrayGone, .time = kTrayLeaves, .ease = Ease::easeInQuad});
    co_await seconds(kTrayLeaves);
    CreamTray->hide();
  }
  const Obj jug = m_.MilkJug;
  jug->tag = std::string(kDone);
  jug->show();
  offer(jug);
  slideInWorld(jug, CakeMakingManager::kPlaces.nextItem, 1);
}

void CreamChain::MilkJugTouch3(Obj obj) {
  m_.pour(obj, CreamBowl, kLiquidInBowl, m_.waterSound);
  pulse(CreamBowl->child(kBowlMilk), true);
  m_.start(BeatenSmooth());
  m_.MilkJug->child(CakeMakingManager::kMilkPouring)->show();
  m_.Sugar->show();
  m_.Sugar->tag = std::string(kDone);
  arm(m_.Sugar);
  m_.start(m_.GoAway(obj, m_.Sugar));
}

// As the milk runs in, the pieces are beaten into it: they soften, then stand as one smooth cream.
Routine CreamChain::BeatenSmooth() {
  co_await seconds(0.6F);
  tween::punchScale(CreamForm, {.scale = Vec3{0.15F, -0.15F, 0}, .time = 0.6F});
  co_await seconds(0.5F);
  if (creamInBowl) CreamForm->setSprite(creamInBowl);
  tween::punchScale(CreamForm, {.scale = Vec3{0.1F, 0.1F, 0}, .time = 0.5F});
}

void CreamChain::SugarTouch3(Obj obj) {
  m_.pour(obj, CreamBowl, kSugarInBowl, m_.flourSound);
  pulse(CreamBowl->child(kBowlSugar), true);
  m_.start(GoAway3(obj));
}

Routine CreamChain::GoAway3(Obj obj) {
  co_await m_.pourAndGo(obj, {.cheersFirst = true});
  m_.start(m_.arrive(Powder1, kPlaces.powderIn));
}

void CreamChain::powder1Touch(Obj obj) {
  m_.pour(obj, CreamBowl, kLiquidInBowl, m_.flourSound);
  m_.start(m_.GoAway(obj, Powder2));
}

void CreamChain::powder2Touch(Obj obj) {
  m_.pour(obj, CreamBowl, kLiquidInBowl, m_.flourSound);
  m_.start(GoAwayPowder2(obj, FryPan));
}

// The last powder is in: the pan comes, and the bowl, with the cream in it, may be picked up.
Routine CreamChain::GoAwayPowder2(Obj obj, Obj nextItem) {
  co_await m_.pourAndGo(obj, {.growsBowl = false, .endsMilk = false});
  slideInWorld(nextItem, kPlaces.panWaits, 1);
  arm(nextItem);
  // The bowl is offered once the pan stands still where it waits, so that the pan is not seen moving under it.
  co_await seconds(1);
  adopt(CreamForm, CreamBowl);
  // Carried to the pan and tipped over it, it is drawn in front of the pan and the stove, not sunk behind them.
  CreamBowl->setOrder(FryPan->order() + kOverThePan);
  becomeDraggable(CreamBowl);
  tween::punchRotation(CreamBowl, {.z = 6, .time = 1});
  m_.fruits.fruitHandNew->setLocalPosition(kPlaces.handByBowl);
  pulse(CreamBowl, true);
}

void CreamChain::CreamBowlTouch(Obj obj) {
  m_.fruits.fruitHandNew->hide();
  m_.waterSound->play();
  slideInWorld(obj, kPlaces.bowlOverPan, 0.3F);
  tween::rotateTo(obj, {0, 0, kBowlTipped}, 0.5F);
  CreamForm->hide();  // beaten into the milk by now, it pours as the cream
  disarm(obj);
  freeze(obj);
  m_.start(GoAwayCreamBowl(obj, stove));
}

Routine CreamChain::GoAwayCreamBowl(Obj obj, Obj nextItem) {
  co_await seconds(0.5F);
  const Obj stream = obj->child(kBowlStream);
  stream->show();
  if (const auto flow = stream->get<ParticleSystem>()) flow->play();
  pulse(FryPan->child(kPanCream), true);
  // What the bowl holds runs out of it as the pan fills.
  for (const int layer : {kBowlMilk, kBowlSugar, kBowlStream + 1, kBowlStream + 2}) {
    const Obj held = obj->child(layer);
    const Vec3 full = held->scale();
    tween::scaleTo(held, {.scale = Vec3{full.x, full.y * kLeftInBowl, full.z}, .time = CakeMakingManager::kPouring});
  }
  co_await seconds(CakeMakingManager::kPouring);
  if (const auto flow = stream->get<ParticleSystem>()) flow->stop();
  stream->hide();
  m_.flourSound->stop();
  m_.waterSound->stop();
  tween::rotateTo(obj, {}, 0.3F);
  co_await seconds(0.5F);
  slideInWorld(obj, obj->position() + kPlaces.bowlGoneBy, 0.5F);
  co_await seconds(0.5F);
  obj->hide();
  slideInWorld(nextItem, kPlaces.stoveIn, 1);
  arm(nextItem);
  co_await seconds(1);
  tween::punchRotation(FryPan, {.z = 6, .time = 1});
  m_.fruits.fruitHandNew->setLocalPosition(kPlaces.handByPan);
  becomeDraggable(FryPan);
}

Routine CreamChain::StartWait() {
  co_await seconds(1.7F);
  const Obj lid = world().find("CandyMachineLid");
  if (!lid) co_return;
  tween::moveTo(lid, {.position = Vec3{0.98F, 1.22F}, .time = 0.3F, .delay = 1, .ease = Ease::linear, .local = true});
  tween::moveTo(lid,
                {.position = Vec3{0.98F, -0.4F}, .time = 0.3F, .delay = 1.5F, .ease = Ease::linear, .local = true});
  Hand1New->show();
}

}  // namespace game
