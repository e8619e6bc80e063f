// The baked sponge leaves its tin for the board it is decorated on: it was baked on the tin's loose base, so the tin's
// sides are lifted straight up off it and away, leaving the cake right side up, with all that was put on its top, as
// wide as the tin it was baked in, on its board. The cake then comes forward to be decorated.
#include "game/levels/bakery/bakery.h"

namespace game {

Routine level9::coneDone() {
  co_await seconds(1.2F);
  co_await turnOutOfTheTin();
  start(decGridCome());
}

// The cones' creams, piped into their bowls, are spread over the sponge in its tin: every bowl that was filled is
// carried over the tin and tipped, its cream runs out onto the sponge and it goes back upright and away. The cake
// that is turned out has the creams inside it and along its top.
Routine level9::creamsOntoTheCake() {
  constexpr float kTip = 105;  // degrees: the bowl's mouth turned down towards the sponge
  std::vector<Obj> filled;
  for (const Obj bowl : syringes.creamBowl) {
    const Obj cream = bowl->child(SyringeStage::kConeCreamLayer);
    if (cream->shown() && cream->alpha() >= 0.5F) filled.push_back(bowl);
  }
  // The bowls stay on the counter while their rack goes.
  for (const Obj bowl : syringes.creamBowl) {
    const Vec3 at = bowl->position();
    bowl->setParent(tray->parent());
    bowl->setPosition(at);
  }
  co_await seconds(0.4F);
  const Vec3 tin = tray->position();
  const Obj spread = tray->child(kTrayCream);
  for (std::size_t i = 0; i < filled.size(); ++i) {
    const float side = i % 2 == 0 ? -1.F : 1.F;
    slideInWorld(filled[i], tin + Vec3{side * 1.5F, 1.5F, 0}, 0.5F);
    filled[i]->setOrder(tray->order() + 20);
  }
  co_await seconds(0.55F);
  for (std::size_t i = 0; i < filled.size(); ++i) {
    const float side = i % 2 == 0 ? -1.F : 1.F;
    tween::rotateTo(filled[i], {0, 0, -side * kTip}, 0.35F);
  }
  co_await seconds(0.35F);
  // The cream runs out of every bowl at once, onto the sponge.
  spread->show();
  constexpr int kSteps = 12;
  for (int step = 1; step <= kSteps; ++step) {
    const float poured = static_cast<float>(step) / kSteps;
    for (const Obj bowl : filled) bowl->child(SyringeStage::kConeCreamLayer)->setAlpha(1 - poured);
    spread->setAlpha(poured);
    co_await seconds(0.05F);
  }
  for (const Obj bowl : filled) bowl->child(SyringeStage::kConeCreamLayer)->hide();
  for (const Obj bowl : syringes.creamBowl) {
    tween::rotateTo(bowl, {0, 0, 0}, 0.3F);
    slideInWorld(bowl, bowl->position() + Vec3{-14, 0, 0}, 0.7F);
  }
  co_await seconds(0.8F);
  for (const Obj bowl : syringes.creamBowl) bowl->hide();
  co_await turnOutOfTheTin();
  start(decGridCome());
}

// The four juices, each in its bowl, are poured into the batter in the tin one after the other, each over its own
// quarter, where it swirls in; then the syringes come.
Routine level9::juicesIntoTheTin() {
  constexpr float kTip = 100;            // degrees: the bowl's mouth turned down towards the batter
  constexpr float kBowlOverTin = 0.55F;  // the bowl's size as it pours, smaller than the tin
  std::vector<Obj> swirls;
  for (const Obj inside : tray->children()) {
    if (inside->name == "juice") swirls.push_back(inside);
  }
  slide(tray, places().racks.tray);
  co_await seconds(0.7F);
  const Vec3 tin = tray->position();
  for (std::size_t i = 0; i < juices.injectionBowl.size(); ++i) {
    const Obj bowl = juices.injectionBowl[i];
    const Vec3 home = bowl->position();
    const Vec3 scale = bowl->scale();
    const float quarter = -1.2F + (0.8F * static_cast<float>(i));
    const Vec3 over = tin + Vec3{quarter - 1.0F, 1.6F, 0};
    bowl->setPosition(over + Vec3{-6, 0, 0});
    bowl->setOrder(tray->order() + 20);
    bowl->setScale(scale * kBowlOverTin);
    slideInWorld(bowl, over, 0.35F);
    co_await seconds(0.4F);
    tween::rotateTo(bowl, {0, 0, -kTip}, 0.3F);
    co_await seconds(0.3F);
    const Obj juice = bowl->child(0);
    const Obj swirl = i < swirls.size() ? swirls[i] : Obj{};
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step) {
      const float poured = static_cast<float>(step) / kSteps;
      juice->setAlpha(1 - poured);
      if (swirl) swirl->setAlpha(poured);
      co_await seconds(0.05F);
    }
    tween::rotateTo(bowl, {0, 0, 0}, 0.25F);
    slideInWorld(bowl, over + Vec3{-6, 0, 0}, 0.35F);
    co_await seconds(0.35F);
    bowl->setScale(scale);
    bowl->setPosition(home);
  }
  syringes.startInjections();
}

Routine level9::turnOutOfTheTin() {
  constexpr int kSteps = 16;
  constexpr float kStep = 0.04F;
  constexpr float kLift = 2.4F;       // how high the tin is lifted, clear of the cake and all that is on it
  constexpr float kInTheTin = 0.62F;  // the cake's size while it stands where the tin was: the tin's own width
  const Vec3 standsAt = tray->position();
  const int tinOrder = tray->order();
  // The cake stands in the tin on its loose base, its top as it was made; the tin's sides are in front of it.
  for (const Obj inside : tray->children()) inside->hide();
  tray->setOrder(cupCake->order() + 10);
  cupCake->setScale(kInTheTin);
  cupCake->setPosition(standsAt + Vec3{0, 0.05F, 0});
  co_await seconds(0.15F);
  // The tin's sides are lifted straight up off the cake, which stays where it is, right side up.
  for (int step = 1; step <= kSteps; ++step) {
    const float t = static_cast<float>(step) / kSteps;
    const float eased = 1 - ((1 - t) * (1 - t));
    tray->setPosition(standsAt + Vec3{0, kLift * eased, 0});
    co_await seconds(kStep);
  }
  co_await seconds(0.1F);
  slideInWorld(tray, standsAt + Vec3{12, kLift, 0}, 0.5F);
  co_await seconds(0.3F);
  slide(cupCake, places().cupCake, 0.6F);
  resize(cupCake, {1, 1, 1}, 0.6F);
  co_await seconds(0.6F);
  tray->setOrder(tinOrder);
}

}  // namespace game
