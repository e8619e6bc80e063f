#include "scenes/playroom/picnic/feast.h"

#include "art/play_kitchen.h"
#include "game/frame/settings_manager.h"
#include "scenes/frame/persistent.h"
#include "scenes/props/hand.h"
#include "scenes/props/staging.h"

namespace scenes::picnic {
namespace {

constexpr float kLift = 0.55F;
constexpr float kChew = 0.5F;
constexpr float kReach = 0.85F;  // of a treat's touch, in its own units
// The bites, in the treat's own units, from its top down on the side of the mouth (here to the right): the last one is
// large enough to take what is left.
struct Bite {
  Vec2 at;
  float size;
};
constexpr Bite kBites[] = {{{0.72F, 0.3F}, 0.75F}, {{0.7F, -0.25F}, 0.8F}, {{0.1F, 0.55F}, 0.85F}, {{0, -0.35F}, 1.4F}};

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
  if (first) done();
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
  if (treat.plate) {
    treat.plate->show();
    food->get<SpriteRenderer>()->sprite = treat.lifted;
  }
  // From here on it is part of the one who eats it, held up beside the face.
  props::declare(food, props::StagingKind::eaters);
  tween::moveTo(food, {.position = eater.hold->position(), .time = kLift, .ease = Ease::easeOutQuad});
  co_await seconds(kLift);
  eater.lips->StartAnim();
  if (!treat.sips.empty()) {
    // A drink is sipped through its straw, and the empty glass is put back where it stood.
    for (const Sprite sip : treat.sips) {
      co_await seconds(kChew);
      food->get<SpriteRenderer>()->sprite = sip;
    }
    co_await seconds(kChew);
    tween::moveTo(food, {.position = place, .time = kLift, .ease = Ease::easeOutQuad});
  } else {
    food->get<SpriteRenderer>()->masking = Masking::outside;
    // Bitten on the side of the mouth, so that each bite is seen as it is taken.
    for (const Obj bite : treat.bites) {
      const Vec3 at = bite->localPosition();
      bite->setLocalPosition({eater.mouthSide * at.x, at.y, at.z});
    }
    for (const Obj bite : treat.bites) {
      co_await seconds(kChew);
      bite->show();
      crunch();
    }
    co_await seconds(0.2F);
    food->hide();
  }
  co_await seconds(kChew);
  eater.lips->StopAnimation();
  if (eater.thought) eater.thought->ShowDream();
  co_await seconds(0.3F);
}

}  // namespace scenes::picnic
