#include "scenes/playroom/picnic/feast.h"

#include "art/play_kitchen.h"
#include "game/frame/settings_manager.h"
#include "scenes/frame/persistent.h"

namespace scenes::picnic {
namespace {

// Below the mouth, so that the top of the treat is where the bites are taken.
constexpr Vec3 kUnderTheMouth{0, -0.45F, 0};
constexpr float kLift = 0.55F;
constexpr float kChew = 0.5F;
// The bites, in the treat's own units, from its top down: the last one is large enough to take what is left.
struct Bite {
  Vec2 at;
  float size;
};
constexpr Bite kBites[] = {{{0.5F, 0.5F}, 0.6F}, {{-0.5F, 0.4F}, 0.65F}, {{0.05F, 0.1F}, 0.8F}, {{0, -0.35F}, 1.4F}};

void crunch() {
  if (const Obj panel = world().find(SettingsManager::kObjectName)) panel->get<SettingsManager>()->PlayAtOnce(kPopShot);
}

}  // namespace

List<Obj> Feast::bitesOf(Obj food) {
  List<Obj> bites;
  for (const Bite bite : kBites) {
    const Obj mark = group(food, {.name = "bite", .at = bite.at, .scale = bite.size, .hidden = true});
    const auto mask = mark->add<SpriteMask>();
    mask->sprite = art::play_kitchen::bite;
    mask->scope = food;
    bites.push_back(mark);
  }
  return bites;
}

void Feast::begin() {
  start(feast());
}

Routine Feast::feast() {
  co_await seconds(1.2F);
  honey->get<SpriteRenderer>()->sprite = openHoney;
  crunch();
  co_await seconds(0.6F);
  std::size_t turn = 0;
  for (const Treat& treat : treats) {
    // Only what the child set out is on the blanket.
    if (!treat.food->active()) continue;
    co_await eat(treat, eaters[turn++ % eaters.size()]);
  }
  done();
}

Routine Feast::eat(Treat treat, Eater eater) {
  const Obj food = treat.food;
  const Vec3 place = food->position();
  if (treat.plate) {
    treat.plate->show();
    food->get<SpriteRenderer>()->sprite = treat.lifted;
  }
  tween::moveTo(food, {.position = eater.mouth->position() + kUnderTheMouth, .time = kLift, .ease = Ease::easeOutQuad});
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
