// The baked sponge leaves its tin for the board it is decorated on: it was baked on the tin's loose base, so the tin's
// sides are lifted straight up off it and away, leaving the cake right side up, with all that was put on its top, as
// wide as the tin it was baked in, on its board. The cake then comes forward to be decorated.
#include <algorithm>
#include <cmath>

#include "game/levels/bakery/bakery.h"

namespace game {

Routine level9::coneDone() {
  co_await seconds(1.2F);
  co_await turnOutOfTheTin();
  start(decGridCome());
}

// The cones' creams, piped into their bowls, are poured over the sponge in its tin, and it is turned out.
Routine level9::creamsOntoTheCake() {
  co_await pourTheCreams(SyringeStage::kConeCreamLayer);
  co_await turnOutOfTheTin();
  start(decGridCome());
}

// The syringes' creams, squeezed into their bowls, are poured onto the batter in its tin, and it goes to the oven.
Routine level9::creamsIntoTheTin() {
  co_await pourTheCreams(SyringeStage::kCreamLayer);
  co_await oven.OvenCome();
}

Vec3 level9::tinOnTheMat() const {
  return cupCake->parent()->position() + places().cupCake - Vec3{0, 0.05F, 0};
}

void level9::holdBy(Obj bowl, float side) {
  if (const Obj hand = bowl->find("holdingHand")) {
    const Vec3 at = hand->localPosition();
    hand->setLocalPosition({side * std::abs(at.x), at.y, at.z});
    hand->setScale({-side, 1, 1});
    hand->show();
  }
}

void level9::letGo(Obj bowl) {
  if (const Obj hand = bowl->find("holdingHand")) hand->hide();
}

// The tin comes onto the mat, where the cake will stand. Every bowl that was filled is lifted off the counter in the
// chef's hand, one at each side of the tin, and tipped mouth down; the creams run out into the tin until the bowls are
// empty, and she turns them upright and carries them away, each off its own side. The first bowl's cream makes the
// first of the tin's spreads and the second's the other; with one bowl, its cream makes both. Both pour at once, so
// that what the cake takes from each bowl is settled before either is empty. An empty bowl goes down with its rack.
Routine level9::pourTheCreams(int layer) {
  constexpr float kTip = 118;  // degrees: the bowl's mouth turned down towards the sponge
  constexpr int kSteps = 18;
  constexpr float kAway = 13;  // how far a bowl is carried off, wholly out of sight
  std::vector<Obj> filled;
  for (const Obj bowl : syringes.creamBowl) {
    const Obj cream = bowl->child(layer);
    if (cream->shown() && cream->alpha() >= 0.5F) filled.push_back(bowl);
  }
  std::vector<Obj> spreads;
  for (const Obj inside : tray->children()) {
    if (inside->name == "cream") spreads.push_back(inside);
  }
  const auto sideOf = [](std::size_t i) { return i % 2 == 0 ? -1.F : 1.F; };
  for (const Obj bowl : syringes.creamBowl) {
    disarm(bowl);  // filled or not, nothing more goes into it
    const Vec3 at = bowl->position();
    bowl->setParent(tray->parent());
    bowl->setPosition(at);
    if (std::ranges::find(filled, bowl) == filled.end()) slideInWorld(bowl, at + Vec3{0, -12, 0}, 0.7F);
  }
  const Vec3 tin = tinOnTheMat();
  slideInWorld(tray, tin, 0.5F);
  // Beside the tin and above it, so that tipped, its lip is over the sponge.
  const auto over = [tin](float side) { return tin + Vec3{side * 1.85F, 2.35F, 0}; };
  for (std::size_t i = 0; i < filled.size(); ++i) {
    filled[i]->setOrder(tray->order() + 40);
    holdBy(filled[i], sideOf(i));
    slideInWorld(filled[i], over(sideOf(i)), 0.5F);
  }
  co_await seconds(0.55F);
  for (std::size_t i = 0; i < filled.size(); ++i) {
    tween::rotateTo(filled[i], {0, 0, sideOf(i) * kTip}, 0.35F);
    // The bowl's other layer, which kept its cream while it was filled, pours out with it.
    filled[i]->child(1 - layer)->hide();
  }
  co_await seconds(0.4F);
  for (const Obj layer : spreads) {
    layer->setAlpha(0);
    layer->show();
  }
  for (int step = 1; step <= kSteps; ++step) {
    const float poured = static_cast<float>(step) / kSteps;
    for (const Obj bowl : filled) bowl->child(layer)->setAlpha(1 - poured);
    for (const Obj layer : spreads) layer->setAlpha(poured);
    co_await seconds(0.06F);
  }
  for (const Obj bowl : filled) bowl->child(layer)->hide();
  co_await seconds(0.15F);
  // She holds them up a moment, upright and empty, for the child to see, before she takes them away.
  for (std::size_t i = 0; i < filled.size(); ++i) tween::rotateTo(filled[i], {0, 0, 0}, 0.25F);
  co_await seconds(1.3F);
  for (std::size_t i = 0; i < filled.size(); ++i)
    slideInWorld(filled[i], over(sideOf(i)) + Vec3{sideOf(i) * kAway, 0.6F, 0}, 0.2F);
  co_await seconds(0.25F);
  for (const Obj bowl : syringes.creamBowl) {
    letGo(bowl);
    bowl->hide();
  }
}

// The four juices, each in its bowl, are poured into the batter in the tin one after the other, each over its own
// quarter, where it swirls in; the chef's hand brings each bowl in, tips it and carries it off again. Then the syringes
// come.
Routine level9::juicesIntoTheTin() {
  constexpr float kTip = 112;            // degrees: the bowl's mouth turned down towards the batter
  constexpr float kBowlOverTin = 0.55F;  // the bowl's size as it pours, smaller than the tin
  constexpr float kAway = 8;             // how far off the left of the screen a bowl is, wholly out of sight
  std::vector<Obj> swirls;
  for (const Obj inside : tray->children()) {
    if (inside->name == "juice") swirls.push_back(inside);
  }
  slideInWorld(tray, tinOnTheMat(), 0.6F);
  co_await seconds(0.7F);
  const Vec3 tin = tray->position();
  for (std::size_t i = 0; i < juices.injectionBowl.size(); ++i) {
    const Obj bowl = juices.injectionBowl[i];
    const Vec3 home = bowl->position();
    const Vec3 scale = bowl->scale();
    const int order = bowl->order();
    const float quarter = -1.2F + (0.8F * static_cast<float>(i));
    const Vec3 over = tin + Vec3{quarter - 1.1F, 2.3F, 0};
    bowl->setPosition(over + Vec3{-kAway, 0, 0});
    bowl->setOrder(tray->order() + 40);
    bowl->setScale(scale * kBowlOverTin);
    holdBy(bowl, -1);
    slideInWorld(bowl, over, 0.35F);
    co_await seconds(0.4F);
    tween::rotateTo(bowl, {0, 0, -kTip}, 0.3F);
    co_await seconds(0.3F);
    const Obj juice = bowl->child(0);
    const Obj swirl = i < swirls.size() ? swirls[i] : Obj{};
    constexpr int kSteps = 14;  // long enough to see the juice run out of the bowl and the batter take it
    for (int step = 1; step <= kSteps; ++step) {
      const float poured = static_cast<float>(step) / kSteps;
      juice->setAlpha(1 - poured);
      if (swirl) swirl->setAlpha(poured);
      co_await seconds(0.05F);
    }
    tween::rotateTo(bowl, {0, 0, 0}, 0.25F);
    co_await seconds(0.2F);
    slideInWorld(bowl, over + Vec3{-kAway, 0, 0}, 0.35F);
    co_await seconds(0.4F);
    letGo(bowl);
    bowl->setScale(scale);
    bowl->setOrder(order);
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
  slideInWorld(tray, standsAt + Vec3{12, kLift, 0}, 0.3F);
  co_await seconds(0.3F);
  slide(cupCake, places().cupCake, 0.6F);
  resize(cupCake, {1, 1, 1}, 0.6F);
  co_await seconds(0.6F);
  tray->setOrder(tinOrder);
}

}  // namespace game
