#include "scenes/playroom/picnic/feast.h"

#include "art/play_kitchen.h"
#include "game/frame/settings_manager.h"
#include "scenes/frame/persistent.h"
#include "scenes/props/hand.h"
#include "scenes/props/staging.h"

namespace scenes::picnic {
namespace {

constexpr float kLift = 0.5F;
constexpr float kChew = 0.5F;
constexpr float kToTheMouth = 0.25F;
constexpr float kReach = 0.85F;  // of a treat's touch, in its own units
// A food is held smaller than it lies on the blanket, nearer the size of a hand.
constexpr float kHeld = 0.72F;
constexpr float kHeldDrink = 0.7F;
constexpr int kHeldLift = 2;  // over the face, under the lips (3) and the fingers (4)
// How far a food's edge is from the middle of the mouth, at a corner of the lips, so that each bite is seen; how far
// below the mouth its middle is held; how far it is drawn back while it is chewed and how much nearer it comes after
// each bite, in the world.
constexpr float kFromTheMouth = 0.12F;
constexpr float kBelowTheMouth = 0.18F;
constexpr float kDrawnBack = 0.16F;
constexpr float kEatenInto = 0.12F;
constexpr Vec2 kStrawTip{0.4F, 0.7F};  // in the glass's picture
constexpr int kCrumbs = 7;
constexpr int kHearts = 7;
constexpr int kRubs = 4;
constexpr float kRub = 0.16F;
constexpr float kRubTime = 0.3F;
// The bites, in the treat's own units, from its top down on the side of the mouth (here to the right): the last one is
// large enough to take what is left.
struct Bite {
  Vec2 at;
  float size;
};
constexpr Bite kBites[] = {{{0.72F, 0.3F}, 0.75F}, {{0.7F, -0.25F}, 0.8F}, {{0.1F, 0.55F}, 0.85F}, {{0, -0.35F}, 1.4F}};

Vec3 inTheWorld(Obj body, Vec2 at) {
  const Vec2 world = body->toWorld()(at);
  return {world.x, world.y, 0};
}

void crunch() {
  if (const Obj panel = world().find(SettingsManager::kObjectName)) panel->get<SettingsManager>()->PlayAtOnce(kPopShot);
}

}  // namespace

void Feast::prepare(Treat& treat, const Ref<Feast>& feast, std::size_t index) {
  const Obj food = treat.food;
  if (treat.sips.empty()) {
    for (const Bite bite : kBites) {
      const Obj mark = group(food, {.name = "bite", .at = bite.at, .scale = bite.size, .hidden = true});
      const auto mask = mark->add<SpriteMask>();
      mask->sprite = art::play_kitchen::bite;
      mask->scope = food;
      treat.bites.push_back(mark);
    }
  }
  treat.hand = props::handAt(food, {});
  treat.hand->hide();
  circle(food, kReach, {}, Starts::off);
  food->add<Button>()->onClick.add([feast, index] { feast->serve(index); });
}

void Feast::begin() {
  start(feast());
}

Routine Feast::feast() {
  co_await seconds(1.2F);
  honey->get<SpriteRenderer>()->sprite = openHoney;
  crunch();
  co_await seconds(0.6F);
  eaten_ = List<bool>(treats.size(), false);
  invite();
}

void Feast::invite() {
  eating_ = false;
  bool first = true;
  for (std::size_t n = 0; n < treats.size(); ++n) {
    // Only what the child set out is on the blanket.
    const bool left = !eaten_[n] && treats[n].food->active();
    treats[n].food->enable<CircleShape>(left);
    treats[n].hand->setActive(left && first);
    if (left) first = false;
  }
  if (first) start(rubTummies());
}

void Feast::serve(std::size_t index) {
  if (eating_ || eaten_.empty() || eaten_[index]) return;
  eating_ = true;
  eaten_[index] = true;
  for (const Treat& treat : treats) {
    treat.food->enable<CircleShape>(false);
    treat.hand->hide();
  }
  // Whoever ate last has done thinking of it: the one who eats now is watched.
  for (const Eater& eater : eaters) {
    if (eater.thought) eater.thought->HideDream();
  }
  start(eatThenInvite(treats[index], eaters[turn_++ % eaters.size()]));
}

Routine Feast::eatThenInvite(Treat treat, Eater eater) {
  co_await eat(std::move(treat), std::move(eater));
  invite();
}

Routine Feast::eat(Treat treat, Eater eater) {
  const Obj food = treat.food;
  const Vec3 place = food->position();
  const float onBlanket = food->scale().x;
  const bool drink = !treat.sips.empty();
  if (treat.plate) {
    treat.plate->show();
    food->get<SpriteRenderer>()->sprite = treat.lifted;
  }
  // From here on it is part of the one who eats it, held in a hand at the mouth: in front of the face, behind the lips
  // and the fingers.
  props::declare(food, props::StagingKind::eaters);
  food->setLift(kHeldLift);
  const Ref<Arm> arm = eater.arm;
  const Obj body = arm->object();
  const Vec2 mouth = eater.lips->object()->localPosition().xy();
  const float side = eater.mouthSide;
  const float held = onBlanket * (drink ? kHeldDrink : kHeld);
  const Vec2 size = sizeOf(*food->get<SpriteRenderer>()->sprite) * held;
  // The hand holds the food from below, on the side away from the mouth; a glass it holds by its foot.
  const Vec2 fromHand = drink ? Vec2{0, size.y * 0.45F} : Vec2{side * size.x * 0.38F, size.y * 0.32F};
  // A food is bitten with its near edge at the mouth, its top below the eyes; a glass has its straw's tip there, and
  // leans its straw towards it.
  const Vec2 atMouth = drink ? mouth - Vec2{side * kStrawTip.x * held, kStrawTip.y * held}
                             : mouth - Vec2{side * ((size.x * 0.5F) + kFromTheMouth), kBelowTheMouth};
  const Vec2 drawnBack{side * -kDrawnBack, -kDrawnBack * 0.5F};
  const Vec2 handAt = body->toWorld()(arm->hand());
  tween::moveTo(food, {.position = Vec3{handAt.x + fromHand.x, handAt.y + fromHand.y, place.z},
                       .time = kLift,
                       .ease = Ease::easeOutQuad});
  tween::scaleTo(food, {.scale = Vec3{drink ? side * held : held, held, 1}, .time = kLift});
  co_await seconds(kLift);
  arm->hold(food, fromHand);
  arm->reach(atMouth - fromHand + drawnBack, kLift);
  co_await seconds(kLift);
  eater.lips->StartAnim();
  if (drink) {
    // A drink is sipped through its straw, and the empty glass is put back where it stood.
    arm->reach(atMouth - fromHand, kToTheMouth);
    for (const Sprite sip : treat.sips) {
      co_await seconds(kChew);
      food->get<SpriteRenderer>()->sprite = sip;
    }
    co_await seconds(kChew);
    arm->letGo();
    arm->reach(eater.rest, kLift);
    food->setScale(Vec3{held, held, 1});
    tween::moveTo(food, {.position = place, .time = kLift, .ease = Ease::easeOutQuad});
    tween::scaleTo(food, {.scale = Vec3{onBlanket, onBlanket, 1}, .time = kLift});
    co_await seconds(kLift);
    food->setLift(treat.lift);
  } else {
    food->get<SpriteRenderer>()->masking = Masking::outside;
    // Bitten on the side of the mouth, so that each bite is seen as it is taken.
    for (const Obj mark : treat.bites) {
      const Vec3 at = mark->localPosition();
      mark->setLocalPosition({side * at.x, at.y, at.z});
    }
    for (std::size_t n = 0; n < treat.bites.size(); ++n) {
      // What is left is brought nearer each time, so that its new edge meets the mouth.
      const Vec2 nearer{side * kEatenInto * static_cast<float>(std::min<std::size_t>(n, 2)), 0};
      arm->reach(atMouth - fromHand + nearer, kToTheMouth);
      co_await seconds(kToTheMouth);
      treat.bites[n]->show();
      crunch();
      eater.crumbs->object()->setPosition(inTheWorld(body, mouth + Vec2{0, -0.2F}));
      eater.crumbs->emitter.colors = {treat.crumbs};
      eater.crumbs->emit(kCrumbs);
      if (n + 1 == treat.bites.size()) break;
      arm->reach(atMouth - fromHand + nearer + drawnBack, kChew);
      co_await seconds(kChew);
    }
    co_await seconds(0.15F);
    food->hide();
    arm->letGo();
    arm->reach(eater.rest, kLift);
  }
  co_await seconds(kChew);
  eater.lips->StopAnimation();
  if (eater.thought) eater.thought->ShowDream();
  co_await seconds(0.3F);
}

// Full, they rub their tummies, and hearts rise over them both.
Routine Feast::rubTummies() {
  full();
  for (const Eater& eater : eaters) {
    if (eater.thought) eater.thought->HideDream();
    eater.arm->reach(eater.tummy, kLift);
  }
  co_await seconds(kLift);
  for (const Eater& eater : eaters) {
    eater.hearts->object()->setPosition(inTheWorld(eater.arm->object(), {0, 1.2F}));
    eater.hearts->emit(kHearts);
  }
  for (int rub = 0; rub < kRubs; ++rub) {
    const float way = (rub % 2 == 0) ? 1.F : -1.F;
    for (const Eater& eater : eaters) eater.arm->reach(eater.tummy + Vec2{way * kRub, 0}, kRubTime);
    co_await seconds(kRubTime);
  }
  for (const Eater& eater : eaters) eater.arm->reach(eater.rest, kLift);
  co_await seconds(kLift + 0.6F);
  done();
}

}  // namespace scenes::picnic
