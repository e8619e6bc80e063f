// The baked sponge leaves its tin for the board it is decorated on: it was baked on the tin's loose base, so the tin is
// lifted, a board is slid in under it and the tin set down on the board, and then the tin's sides are lifted straight
// up off the cake and away, leaving it right side up, with all that was put on its top, as wide as the tin it was
// baked in, on its board. The cake then comes forward to be decorated.
#include <algorithm>
#include <cmath>
#include <numbers>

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

namespace {

// The tin's rim, from the tin's middle: its half-width and its height.
constexpr float kRimHalf = 1.7F;
constexpr float kRimUp = 0.6F;
// The lip of a bowl, from its middle, on the side it pours from when it is tipped to the right (where its stream
// starts).
constexpr float kLipX = 1.9F;
constexpr float kLipY = 0.4F;

}  // namespace

Vec3 level9::tippedAtTheRim(Obj bowl, float side, float tip) const {
  // Tipped towards the tin, the bowl turns away from its own side: the left one clockwise, onto its right lip.
  const float turn = side * tip * std::numbers::pi_v<float> / 180;
  const float size = bowl->scale().x;
  const float lipX = -side * kLipX * size;
  const float lipY = kLipY * size;
  const Vec3 lip{(lipX * std::cos(turn)) - (lipY * std::sin(turn)), (lipX * std::sin(turn)) + (lipY * std::cos(turn)),
                 0};
  const Vec3 rim = tinOnTheMat() + Vec3{side * kRimHalf, kRimUp, 0};
  return rim - lip;
}

Vec3 level9::besideTheMat(float side) const {
  return tinOnTheMat() + Vec3{side * 3.75F, -0.55F, 0};
}

// The tin comes onto the mat, where the cake will stand. Every bowl that was filled is drawn up to the tin, one at
// each side, and tipped over its rim with its lip resting on it; the creams run out into the tin until the bowls are
// empty, and they are stood upright on the counter beside the mat, then slid away. The first
// bowl's cream makes the first of the tin's spreads and the second's the other; with one bowl, its cream makes both.
// Both pour at once, so that what the cake takes from each bowl is settled before either is empty. An empty bowl goes
// down with its rack.
Routine level9::pourTheCreams(int layer) {
  constexpr float kTip = 108;  // degrees: the bowl's mouth turned down into the tin
  constexpr int kSteps = 30;   // long enough to see each stream land and the cream spread out from where it does
  constexpr float kAway = 9;   // how far a bowl is slid off along the counter, wholly out of sight
  // The lip is held inside the rim and over it, so that the stream falls from it onto the sponge, not down the tin.
  constexpr float kInsideTheRim = 0.55F;
  constexpr float kOverTheRim = 0.7F;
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
  // The filled bowls step aside, one to each side of the mat, as the tin comes onto it between them; they keep their
  // size, and go in front of the tin only as they are lifted to its rim.
  slideInWorld(tray, tinOnTheMat(), 0.5F);
  for (std::size_t i = 0; i < filled.size(); ++i) slideInWorld(filled[i], besideTheMat(sideOf(i)), 0.5F);
  co_await seconds(0.5F);
  for (const Obj bowl : filled) bowl->setOrder(tray->order() + 40);
  for (std::size_t i = 0; i < filled.size(); ++i) {
    const Vec3 overTheSponge{-sideOf(i) * kInsideTheRim, kOverTheRim, 0};
    slideInWorld(filled[i], tippedAtTheRim(filled[i], sideOf(i), kTip) + overTheSponge, 0.45F);
    tween::rotateTo(filled[i], {0, 0, sideOf(i) * kTip}, 0.45F);
    // The bowl's other layer, which kept its cream while it was filled, pours out with it.
    filled[i]->child(1 - layer)->hide();
  }
  co_await seconds(0.55F);
  // Each spread grows out from the middle of the top, where the streams land, to its whole width as the bowls empty.
  std::vector<Vec3> sizes;
  for (const Obj layer : spreads) {
    sizes.push_back(layer->scale());
    layer->setAlpha(0);
    layer->show();
  }
  // A baked sponge's risen top, over the tin's rim, settles under the cream that floods over it: the tin is filled
  // to its brim with cream, as the cake turned out of it is topped with it.
  List<Obj> risen;
  for (const Obj top : batter.trayLayer(kTrayBaked)) {
    if (top->shown() && top->alpha() > 0.5F) risen.push_back(top);
  }
  for (int step = 1; step <= kSteps; ++step) {
    const float poured = static_cast<float>(step) / kSteps;
    for (const Obj bowl : filled) bowl->child(layer)->setAlpha(1 - poured);
    for (std::size_t j = 0; j < spreads.size(); ++j) {
      spreads[j]->setAlpha(std::min(1.F, poured * 4));
      const Vec3 whole = sizes[j];
      spreads[j]->setScale({whole.x * (0.2F + (0.8F * poured)), whole.y * (0.5F + (0.5F * poured)), whole.z});
    }
    for (const Obj top : risen) top->setAlpha(1 - poured);
    co_await seconds(0.06F);
  }
  for (const Obj bowl : filled) bowl->child(layer)->hide();
  co_await seconds(0.15F);
  // Empty, they are stood on the counter beside the mat, and then slid away.
  for (std::size_t i = 0; i < filled.size(); ++i) {
    tween::rotateTo(filled[i], {0, 0, 0}, 0.35F);
    slideInWorld(filled[i], besideTheMat(sideOf(i)), 0.35F);
  }
  co_await seconds(0.6F);
  // Both go off to the right, clear of the chef at the left: the left one passes behind the tin on its way.
  for (std::size_t i = 0; i < filled.size(); ++i) {
    if (sideOf(i) < 0) {
      filled[i]->setOrder(tray->order() - 1);
      slideInWorld(filled[i], besideTheMat(1), 0.5F);
    } else {
      slideInWorld(filled[i], besideTheMat(1) + Vec3{kAway, 0, 0}, 0.4F);
    }
  }
  co_await seconds(0.5F);
  for (std::size_t i = 0; i < filled.size(); ++i) {
    if (sideOf(i) < 0) slideInWorld(filled[i], besideTheMat(1) + Vec3{kAway, 0, 0}, 0.4F);
  }
  co_await seconds(0.45F);
  for (const Obj bowl : syringes.creamBowl) bowl->hide();
}

// The four juices, each in its bowl, are poured into the batter in the tin one after the other, each over its own
// quarter, where it swirls in: each bowl slides in along the counter from its side, is drawn up and tipped over the
// tin's rim, and is stood down again and slid away. They come and go at the right, clear of the chef at the left.
// Then the syringes come.
Routine level9::juicesIntoTheTin() {
  constexpr float kTip = 104;            // degrees: the bowl's mouth turned down into the batter
  constexpr float kBowlOverTin = 0.55F;  // the bowl's size as it pours, smaller than the tin
  constexpr float kAway = 9;             // how far off the screen a bowl is, wholly out of sight
  constexpr float kOverTheRim = 0.75F;   // how high over the rim its lip is while it pours
  std::vector<Obj> swirls;
  for (const Obj inside : tray->children()) {
    if (inside->name == "juice") swirls.push_back(inside);
  }
  slideInWorld(tray, tinOnTheMat(), 0.6F);
  co_await seconds(0.7F);
  for (std::size_t i = 0; i < juices.injectionBowl.size(); ++i) {
    const Obj bowl = juices.injectionBowl[i];
    const Vec3 home = bowl->position();
    const Vec3 scale = bowl->scale();
    const int order = bowl->order();
    constexpr float side = 1;
    const Vec3 down = besideTheMat(side);
    bowl->setPosition(down + Vec3{side * kAway, 0, 0});
    bowl->setOrder(tray->order() + 40);
    bowl->setScale(scale * kBowlOverTin);
    slideInWorld(bowl, down, 0.35F);
    co_await seconds(0.4F);
    // It is held over the tin with its lip over the juice's own quarter, a little over the rim, so that its juice is
    // seen to fall in a stream onto the batter there.
    const Obj swirl = i < swirls.size() ? swirls[i] : Obj{};
    const Vec3 rim = tippedAtTheRim(bowl, side, kTip);
    const float overQuarter =
        swirl ? (tinOnTheMat().x + (swirl->localPosition().x * tray->scale().x)) - (tinOnTheMat().x + kRimHalf) : 0;
    slideInWorld(bowl, rim + Vec3{overQuarter, kOverTheRim, 0}, 0.35F);
    tween::rotateTo(bowl, {0, 0, side * kTip}, 0.35F);
    co_await seconds(0.4F);
    const Obj juice = bowl->child(0);
    constexpr int kSteps = 16;  // long enough to see the juice run out of the bowl and the batter take it
    for (int step = 1; step <= kSteps; ++step) {
      const float poured = static_cast<float>(step) / kSteps;
      // Tipped mouth down, the bowl is soon nearly empty; the last of its juice runs out in the stream.
      juice->setAlpha(std::max(0.06F, 1 - (poured * 1.6F)));
      if (swirl) swirl->setAlpha(poured);
      co_await seconds(0.05F);
    }
    juice->setAlpha(0);
    tween::rotateTo(bowl, {0, 0, 0}, 0.3F);
    slideInWorld(bowl, down, 0.3F);
    co_await seconds(0.35F);
    slideInWorld(bowl, down + Vec3{side * kAway, 0, 0}, 0.35F);
    co_await seconds(0.4F);
    bowl->setScale(scale);
    bowl->setOrder(order);
    bowl->setPosition(home);
  }
  syringes.startInjections();
}

Routine level9::turnOutOfTheTin() {
  constexpr int kSteps = 16;
  constexpr float kStep = 0.04F;
  constexpr float kInTheTin = 0.62F;  // the cake's size while it stands where the tin was, against the tin's
  // Its risen top stands over the tin's rim, as the sponge in the tin shows it, by this much of the tin's size. It
  // stays just there, on its board behind the tin's front, while the tin is lifted off it.
  constexpr float kRisen = 0.55F;
  // How high the tin is lifted, in the tin's size: straight up until its foot is clear over the cake's top and all that
  // is on it, and no lower after that.
  constexpr float kLift = 2.75F;
  constexpr float kAway = 15;  // how far right the tin is carried, wholly out of sight
  // The mitts hold the tin by its side walls, halfway down them, their thumbs over the front.
  constexpr float kGripOut = 1.78F;
  constexpr float kGripUp = -0.3F;
  const Vec3 standsAt = tray->position();
  const float tinSize = tray->scale().x;
  const int tinOrder = tray->order();
  const auto grip = [&](std::size_t side) {
    const float out = side == 0 ? -kGripOut : kGripOut;
    return tray->position() + Vec3{out * tinSize, kGripUp * tinSize, 0};
  };
  const auto holdTheTin = [&](float above) {
    for (std::size_t side = 0; side < tinMitts.size(); ++side) {
      if (!tinMitts[side]) continue;
      const Vec3 at = grip(side);
      tinMitts[side]->setPosition({at.x, at.y + above, tinMitts[side]->position().z});
      tinMitts[side]->setOrder(tray->order() + 1);
    }
  };
  // The cake stands in the tin, its top as it was made, as large as the sponge in it; the tin's sides are in front,
  // and hide its board.
  for (const Obj inside : tray->children()) inside->hide();
  tray->setOrder(cupCake->order() + 10);
  cupCake->setScale(kInTheTin * tinSize);
  cupCake->setPosition(standsAt + Vec3{0, kRisen * tinSize, 0});
  // The board it is to stand on, seen slid in under the tin before the tin is lifted off the cake: a copy of the
  // cake's own, which takes its place once the tin is set down on it.
  const Obj cakeBoard = cupCake->find("board");
  const Obj board = cakeBoard->clone();
  board->name = "boardUnderTheTin";
  board->setParent(cupCake);
  board->setLocalPosition(cakeBoard->localPosition());
  board->setScale(cakeBoard->scale());
  board->setParent(cupCake->parent());
  board->setOrder(cupCake->order());
  const Vec3 boardAt = board->position();
  board->setPosition(boardAt + Vec3{kAway, 0, 0});
  co_await seconds(0.15F);
  if (tinMitts[0]) {
    constexpr float kAbove = 5;  // out of view over the stage
    constexpr int kReach = 6;    // steps to come down
    for (const Obj mitt : tinMitts) mitt->show();
    for (int step = 0; step <= kReach; ++step) {
      const float t = static_cast<float>(step) / kReach;
      holdTheTin(kAbove * (1 - t) * (1 - t));
      co_await seconds(kStep);
    }
    co_await seconds(0.1F);
  }
  // The tin, the cake in it, is lifted off the mat until its foot is over the board's front edge; the board slides in
  // under it along the mat from the right, and the tin is set down on it.
  const auto tinAndCakeAt = [&](float up) {
    tray->setPosition(standsAt + Vec3{0, up * tinSize, 0});
    cupCake->setPosition(standsAt + Vec3{0, (kRisen + up) * tinSize, 0});
    holdTheTin(0);
  };
  constexpr float kOverTheBoard = 1.3F;  // in the tin's size
  constexpr int kLiftSteps = 8;
  for (int step = 1; step <= kLiftSteps; ++step) {
    const float t = static_cast<float>(step) / kLiftSteps;
    tinAndCakeAt(kOverTheBoard * (1 - ((1 - t) * (1 - t))));
    co_await seconds(kStep);
  }
  board->show();
  slideInWorld(board, boardAt, 0.5F);
  co_await seconds(0.55F);
  for (int step = 1; step <= kLiftSteps; ++step) {
    const float t = static_cast<float>(step) / kLiftSteps;
    tinAndCakeAt(kOverTheBoard * (1 - (t * t)));
    co_await seconds(kStep);
  }
  board->destroy();
  co_await seconds(0.15F);
  // The tin's sides are lifted straight up off the cake, which stays where it stands, right side up, on its board.
  for (int step = 1; step <= kSteps; ++step) {
    const float t = static_cast<float>(step) / kSteps;
    const float eased = 1 - ((1 - t) * (1 - t));
    tray->setPosition(standsAt + Vec3{0, kLift * tinSize * eased, 0});
    holdTheTin(0);
    co_await seconds(kStep);
  }
  // And carried away to the right at that height, held all the way, as the cake, free of it, comes forward on its
  // board to be decorated, at the size it had in the tin.
  slide(cupCake, places().cupCake, 0.8F);
  for (int step = 1; step <= kSteps; ++step) {
    const float t = static_cast<float>(step) / kSteps;
    tray->setPosition(standsAt + Vec3{kAway * t * t, kLift * tinSize, 0});
    holdTheTin(0);
    co_await seconds(kStep);
  }
  for (const Obj mitt : tinMitts) {
    if (mitt) mitt->hide();
  }
  co_await seconds(0.2F);
  tray->setOrder(tinOrder);
}

}  // namespace game
