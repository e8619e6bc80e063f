// The cream, cooked and stirred in the pan and chilled in the fridge.
#include "scenes/bakery/cake_making/cream_looks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/bakery.h"
#include "art/effects.h"
#include "game/levels/cake_making/cream.h"
#include "game/recipe/drag_tool.h"
#include "scenes/props/pourers.h"
#include "scenes/stage.h"

namespace scenes::cake_making {
namespace {

using game::CakeMakingManager;
using game::CreamChain;

constexpr float kLaidFlat = 72;  // degrees the swirl is turned back, to lie in the pan as the cream's top does
constexpr float kStirredAtFirst = 0.7955F;
// Where the bubbles rise, on the cream's face, and how long each takes to swell and pop.
constexpr std::array<Vec2, 5> kBubbles{
    {{-1.05F, 0.05F}, {0.95F, -0.1F}, {-0.2F, 0.25F}, {0.4F, -0.25F}, {-0.6F, -0.22F}}};
constexpr float kBubbleTime = 0.9F;
constexpr float kCheerWidth = 5;    // across the stage, clear of the walls
constexpr float kCheerFrom = 2.6F;  // high on the back wall, under the banner

class CooksAndStirs final : public Component {
 public:
  const CreamChain* chain = nullptr;
  const CakeMakingManager* level = nullptr;
  Obj stirred;  // whose alpha is how far the stirring has gone
  Obj cooked;
  Obj gloss;
  Obj swirl;
  std::array<Obj, kBubbles.size()> bubbles;

  void onLateFrame() override {
    if (chain->isBurning) {
      cooked_ = std::max(cooked_, std::clamp(level->statusSlider->value() / CakeMakingManager::kBarDone, 0.F, 1.F));
    }
    cooked->setAlpha(cooked_);
    bubble(chain->isBurning);
    const float stir =
        std::clamp((stirred->alpha() - kStirredAtFirst) / (CreamChain::kPanStirDone - kStirredAtFirst), 0.F, 1.F);
    gloss->setAlpha(stir);
    swirl->setAlpha(stir > 0 ? 0.35F + 0.65F * stir : 0);
    followSpoon();
  }

 private:
  float cooked_ = 0;
  float time_ = 0;
  float turn_ = 0;

  // Each bubble swells from nothing and pops, one after another, while the stove burns; they go when it stops.
  void bubble(bool burning) {
    time_ += world().frameTime();
    for (int i = 0; i < static_cast<int>(bubbles.size()); ++i) {
      const float phase = std::fmod(time_ / kBubbleTime + static_cast<float>(i) * 0.37F, 1.F);
      bubbles[i]->setActive(burning && cooked_ > 0.05F);
      bubbles[i]->setScale(0.5F + phase * (0.8F + 0.5F * cooked_));
      bubbles[i]->setAlpha(phase < 0.85F ? 1 : (1 - phase) / 0.15F);
    }
  }

  // While the spoon is over the pan the swirl's tail points at it, so that the swirl goes round as the spoon does.
  void followSpoon() {
    const Obj spoon = level->spoon;
    if (spoon && spoon->active()) {
      const Vec2 from =
          Vec2{spoon->position().x, spoon->position().y} - Vec2{object()->position().x, object()->position().y};
      const Vec2 flat{from.x, from.y / std::cos(radians(kLaidFlat))};
      if (std::abs(from.x) < 2.5F && std::abs(from.y) < 2.5F && (flat.x != 0 || flat.y != 0)) {
        turn_ = std::atan2(flat.y, flat.x) * 180 / kPi;
      }
    }
    swirl->setLocalRotation({kLaidFlat, 0, turn_});
  }
};

// While the filled mould is in the fridge with the door shut, it is seen through the door's window; as the fridge runs,
// rime creeps over the cream in it, and the cream comes out of the fridge pale and frosted, set.
class SeenChilling final : public Component {
 public:
  const CreamChain* chain = nullptr;
  const CakeMakingManager* level = nullptr;
  Obj view;
  Obj filling;  // the cream seen in the mould through the door, of the colour of the mould's own
  Obj rime;
  Obj frost;  // on the window's glass
  Obj set;    // the same rime on the mould's own cream, which it keeps once it is out of the fridge

  void onLateFrame() override {
    const Obj fridge = object();
    if (chain->isFridge) {
      chilled_ = std::max(chilled_, std::clamp(level->statusSlider->value() / CakeMakingManager::kBarDone, 0.F, 1.F));
    }
    // The mould is shown where it stands in the fridge, over the door's glass, from the moment it goes in until it is
    // lifted out, so that shutting and opening the door never hides it or moves it.
    const Obj mould = chain->CreamShape;
    const bool inside = mould->parent() == fridge;
    view->setActive(inside);
    if (inside) {
      view->setLocalPosition(mould->localPosition());
      view->setScale(mould->scale());
      filling->get<Graphic>()->color = mould->child(CreamChain::kShapeFilling)->get<Graphic>()->color;
    }
    rime->setAlpha(kRimeAtMost * chilled_);
    frost->setAlpha(kFrostAtMost * chilled_);
    // Turned out, the cream shows its own set, frosted look.
    const Obj turnedOut = mould->find(CreamChain::kTurnedOut);
    const bool out = !turnedOut || turnedOut->active();
    set->setActive(!out);
    set->setAlpha(kRimeAtMost * chilled_);
  }

 private:
  // Frosted, the cream still shows its pink through the rime, in the fridge and turned out.
  static constexpr float kRimeAtMost = 0.3F;
  static constexpr float kFrostAtMost = 0.5F;  // on the door's glass
  float chilled_ = 0;
};

constexpr float kSeenScale = 1.6F;
constexpr float kFrostUp = 0.09F;  // the window's middle, above the mould's

// A machine's hold button shows once the machine stands where it works, not over it while it is still on its way.
class WaitsForItsMachine final : public Component {
 public:
  Obj machine;
  Vec3 place;

  void onLateFrame() override {
    // Once the machine has come, the button stays bright while the machine shakes as it works.
    arrived_ = arrived_ || (machine->position() - place).xy().length() < kThere;
    const float alpha = arrived_ ? std::min(1.F, object()->alpha() + world().frameTime() / kFadeIn) : 0.F;
    object()->setAlpha(alpha);
  }

 private:
  static constexpr float kThere = 0.05F;
  static constexpr float kFadeIn = 0.12F;  // seconds
  bool arrived_ = false;
};

// Every hit of the hammer knocks one more crack into the block of cream cheese, until the last hit breaks it up: so
// the child sees each swing do something to it.
class CracksWithEachHit final : public Component {
 public:
  const CreamChain* cream = nullptr;
  List<Obj> cracks;

  void onLateFrame() override {
    const int hits = cream->CrushCounter;
    for (int i = 0; i < cracks.count(); ++i) cracks[i]->setActive(i < hits && hits < CreamChain::kCrushHits);
  }
};

constexpr float kCrackSize = 1.3F;
// Where the cracks come on the block's face, in its space, one after another.
constexpr std::array<std::pair<Vec2, float>, CreamChain::kCrushHits - 1> kCracks{
    {{{-0.06F, 0.68F}, 10}, {{0.64F, 0.75F}, -15}, {{0.33F, 0.52F}, 80}, {{0.82F, 0.39F}, 25}}};

// Brought back for the pan, the spoon lies on the counter in front of the stove; picked up, it turns upright to stir,
// and let go it lies down at once and glides back flat to the same place, and flat it is taken away once the pan is
// stirred. It lies only while the pan is on the stove.
class LiesByTheStove final : public Component {
 public:
  Obj pan;
  Obj stove;

  void onLateFrame() override {
    const Obj spoon = object();
    // Once it has gone out behind the wall it stands again, narrow enough to keep clear of the stage.
    // Taken away once the pan is stirred, it goes lying, though the finger that stirred may still be on it.
    const bool carried = pointer().held() == spoon && !spoon->get<game::DragTool>()->isStop;
    const bool resting = !carried && pan->parent() == stove && spoon->position().x > kBehindTheWall;
    const float to = resting ? kLying : 0;
    const float step = kTurnsASecond * world().frameTime();
    spoon->setAngle(spoon->angle() + std::clamp(to - spoon->angle(), -step, step));
  }

 private:
  static constexpr float kLying = 90;          // degrees: its handle to the left, its scoop to the right
  static constexpr float kTurnsASecond = 900;  // degrees
  static constexpr float kBehindTheWall = -3;
};

// While the pan waits to be stirred, the hint that shows as the spoon is taken up shows the spoon's way: from the end
// of its handle, up past the stove's left side and down onto the pan's rim, again and again, so that it never
// covers the stove's face or the cream. It is put away while the spoon is held.
class ShowsTheSpoonToThePan final : public Component {
 public:
  Obj pan;
  Obj stove;
  Obj spoon;
  Obj stirred;
  Vec3 elsewhere;  // where it points in the other steps

  void onLateFrame() override {
    const Obj hand = object();
    const bool stirring = pan->parent() == stove && stirred->alpha() < CreamChain::kPanStirDone;
    // Once the pan is stirred its hint is done: it is not seen again until another step moves it or puts it away.
    if (!stirring) {
      if (showing_ && hand->active() && (hand->position() - left_).length() < kMoved) {
        hand->child(0)->setActive(false);
        return;
      }
      if (showing_ && !hand->active()) hand->setPosition(elsewhere);
      showing_ = false;
      hand->child(0)->setActive(true);
      return;
    }
    showing_ = true;
    // Held, the spoon is on its way: the hint waits unseen at the start of the way.
    const bool held = pointer().held() == spoon;
    if (!hand->active() || held) {
      time_ = 0;
    } else {
      time_ = std::fmod(time_ + world().frameTime(), kLoop);
    }
    const auto eased = [](float along) {
      along = std::clamp(along, 0.F, 1.F);
      return along * along * (3 - 2 * along);
    };
    const Vec3 from = CreamChain::kPlaces.spoonBack + kFromTheSpoon;
    const Vec3 to = pan->position() + kIntoTheCream;
    const Vec3 corner{from.x, to.y + kOverTheRim, from.z};
    // It rests on the spoon first, as a finger takes it, then carries it up and over into the pan.
    const float moving = time_ - kOnTheSpoon;
    const float up = eased(moving / kRising);
    const float over = eased((moving - kRising) / (kTravel - kRising));
    const Vec3 at = from + (corner - from) * up + (to - corner) * over;
    hand->setPosition(at + kAboveFingertip);
    left_ = hand->position();
    // Its picture, not the hint itself, is put away, so that the hint comes back as soon as the spoon is let go.
    hand->child(0)->setActive(!held);
  }

 private:
  static constexpr Vec3 kFromTheSpoon{-1.5F, 0};  // on its handle, which lies to the left, clear of the stove
  // From the pan's place: its fingertip on the pan's far rim, so that the hand stands over the wall behind the pan and
  // leaves the cream in view.
  static constexpr Vec3 kIntoTheCream{1.0F, 0.9F};
  static constexpr float kOverTheRim = 0.5F;
  static constexpr Vec3 kAboveFingertip{0, 0.9F};
  static constexpr float kOnTheSpoon = 0.9F;  // seconds
  static constexpr float kRising = 0.5F;
  static constexpr float kTravel = 1.2F;
  static constexpr float kLoop = kOnTheSpoon + kTravel + 0.25F;
  static constexpr float kMoved = 0.05F;
  float time_ = 0;
  bool showing_ = false;
  Vec3 left_;  // where it last pointed on the spoon's way
};

// Sugar poured into the blender's jug lies as a small white heap on the fruit, until the blending takes it in.
class SugarShowsInTheJug final : public Component {
 public:
  Obj jug;
  Obj sugar;
  Obj heap;

  void onLateFrame() override {
    if (heap->active()) return;
    const auto stream = game::streamOf(sugar);
    if (!stream || !stream->object()->active() || !stream->isEmitting()) return;
    if ((sugar->position() - jug->position()).length() < kReach) heap->show();
  }

 private:
  static constexpr float kReach = 3;  // of the jug, while the sugar pours: it pours into the jug, not the bowl
};

}  // namespace

void waitsForItsMachine(Obj button, Obj machine, Vec3 place) {
  const auto waits = button->add<WaitsForItsMachine>();
  waits->machine = machine;
  waits->place = place;
}

void seenChilling(Obj fridge, Vec2 window, const CreamChain& chain, const CakeMakingManager& level) {
  const auto seen = fridge->add<SeenChilling>();
  seen->chain = &chain;
  seen->level = &level;
  seen->view = group(fridge, {.name = "seenChilling", .at = window, .scale = kSeenScale, .hidden = true});
  sprite(seen->view, art::bakery::creamMouldBack, {.lift = 26});
  seen->filling = sprite(seen->view, art::bakery::creamMouldFilling, {.lift = 26});
  seen->rime = sprite(seen->view, art::bakery::creamMouldFrost, {.alpha = 0, .lift = 26});
  seen->set = sprite(chain.CreamShape->child(CreamChain::kShapeFilling), art::bakery::creamMouldFrost,
                     {.name = "set", .alpha = 0, .lift = 1});
  sprite(seen->view, art::bakery::creamMouldFront, {.lift = 26});
  seen->frost = sprite(seen->view, art::bakery::windowFrost,
                       {.at = {0, kFrostUp / kSeenScale}, .scale = 1 / kSeenScale, .alpha = 0, .lift = 27});
}

void cooksAndStirs(Obj cream, Obj stirred, const CreamChain& chain, const CakeMakingManager& level) {
  // The stirring is counted in the alpha of a layer that is not itself drawn: what shows is drawn from it.
  stirred->get<Graphic>()->setEnabled(false);
  const auto shows = cream->add<CooksAndStirs>();
  shows->chain = &chain;
  shows->level = &level;
  shows->stirred = stirred;
  shows->cooked = sprite(cream, art::bakery::panCreamCooked, {.alpha = 0});
  shows->gloss = sprite(cream, art::bakery::panCreamGloss, {.alpha = 0});
  shows->swirl = sprite(cream, art::bakery::panSwirl, {.at = {0, -0.04F}, .alpha = 0});
  for (std::size_t i = 0; i < kBubbles.size(); ++i) {
    shows->bubbles[i] = sprite(cream, art::bakery::panBubble, {.at = kBubbles[i], .hidden = true});
  }
}

// It watches from the stage, since the bottle's own parts do not run while it is put away.
class ComesBackFull final : public Component {
 public:
  Obj bottle;

  void onLateFrame() override {
    const bool shown = bottle->active();
    if (shown && !shown_) props::refill(bottle);
    shown_ = shown;
  }

 private:
  bool shown_ = true;
};

void cracksIn(Obj block, const CreamChain& cream) {
  const auto cracking = block->add<CracksWithEachHit>();
  cracking->cream = &cream;
  for (const auto& [at, angle] : kCracks) {
    cracking->cracks.push_back(
        sprite(block, art::bakery::creamCrack, {.at = at, .scale = kCrackSize, .angle = angle, .lift = 1}));
  }
}

void sugarShowsIn(Obj jug, Obj sugar, Vec2 at, float scale, int lift) {
  const auto shows = group(kStage, {.name = "sugarInTheJug"})->add<SugarShowsInTheJug>();
  shows->jug = jug;
  shows->sugar = sugar;
  // The last of the jug's children: it fades with the pieces as the fruit is blended.
  shows->heap = sprite(jug, art::bakery::bowlSugar, {.at = at, .scale = scale, .lift = lift, .hidden = true});
}

void comesBackFull(Obj bottle) {
  group(kStage, {.name = "milkComesBackFull"})->add<ComesBackFull>()->bottle = bottle;
}

// The crushing is cheered with a short fall of confetti over the back wall, under the banner: it is gone before it
// reaches the counter, so that it stays off the walls beside the stage and off the crushed cream.
void liesByTheStove(Obj spoon, Obj pan, Obj stove) {
  const auto lies = spoon->add<LiesByTheStove>();
  lies->pan = pan;
  lies->stove = stove;
}

void showsTheSpoonToThePan(Obj hand, Obj spoon, Obj pan, Obj stove) {
  const auto shows = hand->add<ShowsTheSpoonToThePan>();
  shows->spoon = spoon;
  shows->pan = pan;
  shows->stove = stove;
  shows->stirred = pan->child(CreamChain::kPanStirred);
  shows->elsewhere = hand->position();
}

Ref<ParticleSystem> cheerOverTheWall() {
  return particles(
      kStage,
      {.sprites = {art::effects::confetti, art::effects::confetti, art::effects::star},
       .colors = {rgb(0xff5f9c), rgb(0xffd02e), rgb(0x4fbfff), rgb(0x6fd85c), rgb(0xa57cff), rgb(0xff9440)},
       .burst = 26,
       .rate = 20,
       .duration = 1.2F,
       .area = {kCheerWidth, 0.3F},
       .direction = -90,
       .spread = 30,
       .life = {0.9F, 1.3F},
       .speed = {1.2F, 2.6F},
       .gravity = 0.8F,
       .size = {0.5F, 0.85F},
       .spin = {-300, 300}},
      {.name = "crushedCheer", .at = {0, kCheerFrom}, .layer = Layer::panel, .order = 100});
}

}  // namespace scenes::cake_making
