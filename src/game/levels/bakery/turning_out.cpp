// The baked sponge leaves its tin for the board it is decorated on, as a tray bake is lifted out of its tin: it was
// baked on paper whose ears stand up over the rim at its ends. Its board slides in and waits beside the tin; the mitts
// take the ears and lift the cake straight up out of the tin, clear over its rim, carry it across and set it down on
// the board, right side up, with all that was put on its top, as wide as the tin it was baked in. The paper is drawn
// out from under it, the empty tin slides away, and the cake comes to its place to be decorated.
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
  // The cone rack slides away first, on its own and unhurried, leaving the filled bowls standing where they were;
  // only then is the tin carried across, so that each move is seen.
  constexpr float kRackLeaves = 1.1F;
  for (const Obj bowl : syringes.creamBowl) {
    const Vec3 at = bowl->position();
    bowl->setParent(tray->parent());
    bowl->setPosition(at);
  }
  slide(syringes.hangerCone, syringes.places().conesAway, kRackLeaves);
  co_await seconds(kRackLeaves - 0.3F);
  co_await pourTheCreams(SyringeStage::kConeCreamLayer, {.carried = 1.1F, .overTheRim = 1.6F, .restOnTheMat = 0.4F});
  co_await turnOutOfTheTin();
  start(decGridCome());
}

// The syringes' creams, squeezed into their bowls, are poured onto the batter in its tin, and it goes to the oven.
Routine level9::creamsIntoTheTin() {
  // The rack slides away first, unhurried, with its syringes and the bowls left empty, leaving the filled bowls
  // standing where they were; only then is the tin carried onto the mat between them, so that each move is seen.
  constexpr float kRackLeaves = 1.1F;
  for (const Obj bowl : syringes.creamBowl) {
    const Obj cream = bowl->child(SyringeStage::kCreamLayer);
    if (!cream->shown() || cream->alpha() < 0.5F) continue;
    const Vec3 at = bowl->position();
    bowl->setParent(tray->parent());
    bowl->setPosition(at);
  }
  for (const Obj tool : syringes.creams) tool->show();
  slide(syringes.hanger, syringes.places().syringesAway, kRackLeaves);
  co_await seconds(kRackLeaves - 0.3F);
  co_await pourTheCreams(SyringeStage::kCreamLayer, {.carried = 1.1F, .restOnTheMat = 0.4F});
  for (const Obj tool : syringes.creams) tool->hide();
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
Routine level9::pourTheCreams(int layer, CreamPour how) {
  const float carried = how.carried;
  constexpr float kTip = 108;  // degrees: the bowl's mouth turned down into the tin
  constexpr int kSteps = 30;   // long enough to see each stream land and the cream spread out from where it does
  constexpr float kAway = 9;   // how far a bowl is slid off along the counter, wholly out of sight
  // The lip is held inside the rim and over it, so that the stream falls from it onto the sponge, not down the tin.
  constexpr float kInsideTheRim = 0.55F;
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
  slideInWorld(tray, tinOnTheMat(), carried);
  for (std::size_t i = 0; i < filled.size(); ++i) slideInWorld(filled[i], besideTheMat(sideOf(i)), carried);
  co_await seconds(carried + how.restOnTheMat);
  for (const Obj bowl : filled) bowl->setOrder(tray->order() + 40);
  for (std::size_t i = 0; i < filled.size(); ++i) {
    const Vec3 overTheSponge{-sideOf(i) * kInsideTheRim, how.overTheRim, 0};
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
  for (int step = 1; step <= kSteps; ++step) {
    const float poured = static_cast<float>(step) / kSteps;
    for (const Obj bowl : filled) bowl->child(layer)->setAlpha(1 - poured);
    for (std::size_t j = 0; j < spreads.size(); ++j) {
      spreads[j]->setAlpha(std::min(1.F, poured * 4));
      const Vec3 whole = sizes[j];
      spreads[j]->setScale({whole.x * (0.2F + (0.8F * poured)), whole.y * (0.5F + (0.5F * poured)), whole.z});
    }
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
  // The tin is carried off the mat to stand beside the bowls, unhurried, before the syringes' rack comes.
  constexpr float kCarried = 1.1F;
  slide(tray, syringes.places().tray, kCarried);
  co_await seconds(kCarried + 0.2F);
  syringes.startInjections();
}

Routine level9::turnOutOfTheTin() {
  constexpr float kInTheTin = 0.62F;  // the cake's size while it stands in the tin, against the tin's
  // Its risen top stands over the tin's rim, as the sponge in the tin shows it, by this much of the tin's size.
  constexpr float kRisen = 0.55F;
  // The tin's rim, and the cake's foot under its middle, in their own sizes.
  constexpr float kRimUp = 0.6F;
  constexpr float kFoot = 0.6F;
  constexpr float kClear = 0.3F;  // how far over the rim the cake's foot is carried across, in the tin's size
  // Where the board waits, right of the tin along the counter with a little gap between them, in the tin's size.
  constexpr float kBeside = 3.6F;
  constexpr float kAway = 15;  // how far off a thing goes, wholly out of sight
  // The mitts pinch the tops of the paper's ears, which stand up at the cake's ends: in the cake's size, from its
  // middle.
  constexpr Vec3 kEar{2.4F, 1.1F, 0};
  constexpr float kPinch = 0.3F;  // how far over the ear's top a mitt's middle is, in the stage's units
  const Vec3 standsAt = tray->position();
  const float tinSize = tray->scale().x;
  const float cakeSize = kInTheTin * tinSize;
  const int tinOrder = tray->order();
  const Vec3 inTheTin = standsAt + Vec3{0, kRisen * tinSize, 0};
  // Lifted until its foot is clear over the rim.
  const float rise = (standsAt.y + ((kRimUp + kClear) * tinSize)) - (inTheTin.y - (kFoot * cakeSize));
  const Vec3 lifted = inTheTin + Vec3{0, rise, 0};
  // Set down on its board, it stands as high as it is decorated, right of the tin.
  const Vec3 toDecorate = cupCake->parent()->position() + places().cupCake;
  const Vec3 setDown{standsAt.x + (kBeside * tinSize), toDecorate.y, inTheTin.z};
  const auto holdTheEars = [&](float above) {
    for (std::size_t side = 0; side < tinMitts.size(); ++side) {
      if (!tinMitts[side]) continue;
      const float out = side == 0 ? -kEar.x : kEar.x;
      const Vec3 at = cupCake->position() + Vec3{out * cakeSize, kEar.y * cakeSize, 0};
      tinMitts[side]->setPosition({at.x, at.y + kPinch + above, tinMitts[side]->position().z});
      tinMitts[side]->setOrder(tray->order() + 1);
    }
  };
  // The cake stands in the tin on its paper, its top as it was made, as large as the sponge in it; the tin's front
  // is in front of it. Its own board waits apart from it, beside the tin: a copy of it, which it is set down on.
  for (const Obj inside : tray->children()) inside->hide();
  tray->setOrder(cupCake->order() + 10);
  cupCake->setScale(cakeSize);
  cupCake->setPosition(inTheTin);
  const Obj cakeBoard = cupCake->find("board");
  const Obj board = cakeBoard->clone();
  board->name = "boardBesideTheTin";
  board->setParent(cupCake);
  board->setLocalPosition(cakeBoard->localPosition());
  board->setScale(cakeBoard->scale());
  board->setParent(cupCake->parent());
  board->setOrder(cupCake->order() - 2);
  const Vec3 boardAt = board->position() + (setDown - inTheTin);
  cakeBoard->hide();
  if (bakingPaper) {
    bakingPaper->setOrder(cupCake->order() - 1);
    bakingPaper->setLocalPosition(cupCake->child(0)->localPosition());
    bakingPaper->show();
  }
  // The board slides in along the counter from the right and is seen waiting there.
  board->setPosition(boardAt + Vec3{kAway, 0, 0});
  board->show();
  slideInWorld(board, boardAt, 0.5F);
  co_await seconds(0.7F);
  if (tinMitts[0]) {
    constexpr float kAbove = 5;  // out of view over the stage
    constexpr int kReach = 19;   // frames to come down
    for (const Obj mitt : tinMitts) mitt->show();
    for (int step = 0; step <= kReach; ++step) {
      const float t = static_cast<float>(step) / kReach;
      holdTheEars(kAbove * (1 - t) * (1 - t));
      co_await nextFrame();
    }
    co_await seconds(0.15F);
  }
  // Lifted by the ears straight up out of the tin, behind its front, until its foot is clear over the rim; carried
  // across at that height, over the board; and set down on it, a little each frame.
  const auto carry = [&](Vec3 from, Vec3 to, int steps, bool easeOut) -> Routine {
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      const float eased = easeOut ? 1 - ((1 - t) * (1 - t)) : t * t * (3 - (2 * t));
      cupCake->setPosition(from + ((to - from) * eased));
      holdTheEars(0);
      co_await nextFrame();
    }
  };
  co_await carry(inTheTin, lifted, 29, true);
  co_await seconds(0.1F);
  const Vec3 over{setDown.x, lifted.y, lifted.z};
  co_await carry(lifted, over, 38, false);
  co_await carry(over, setDown, 24, true);
  // Set down, the paper lies between the cake and its board: it goes behind the board, so that the board is seen
  // as it waited and as it stays, and only the paper's ear is seen as it is drawn out.
  if (bakingPaper) bakingPaper->setOrder(board->order() - 1);
  co_await seconds(0.15F);
  // The mitts let go: the left goes up out of view, and the right draws the paper out from under the cake and takes
  // it away.
  constexpr int kLetGo = 29;  // frames
  for (int step = 1; step <= kLetGo; ++step) {
    const float t = static_cast<float>(step) / kLetGo;
    if (tinMitts[0]) {
      holdTheEars(0);
      const Obj left = tinMitts[0];
      left->setPosition(left->position() + Vec3{0, 6 * t * t, 0});
      tinMitts[1]->setPosition(tinMitts[1]->position() + Vec3{kAway * t * t, 0, 0});
    }
    if (bakingPaper) {
      const Vec3 local = cupCake->child(0)->localPosition();
      bakingPaper->setLocalPosition(local + Vec3{kAway * t * t / cakeSize, 0, 0});
    }
    co_await nextFrame();
  }
  for (const Obj mitt : tinMitts) {
    if (mitt) mitt->hide();
  }
  if (bakingPaper) bakingPaper->hide();
  // It stands on its own board, which is where the copy was.
  cakeBoard->show();
  board->destroy();
  // The empty tin slides away along the counter to the left, behind the chef, and the cake comes to its place to be
  // decorated.
  tray->setOrder(tinOrder);
  for (const Obj inside : tray->children()) {
    if (inside->name == "mouth") inside->show();
  }
  slideInWorld(tray, standsAt - Vec3{kAway, 0, 0}, 1.2F);
  co_await seconds(0.8F);
  slide(cupCake, places().cupCake, 0.8F);
  co_await seconds(0.9F);
}

}  // namespace game
