#include "scenes/bakery/cake_making/oven_trays.h"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

#include "art/cupcake.h"
#include "art/donuts.h"
#include "art/effects.h"
#include "art/oven.h"
#include "game/frame/motion_helpers.h"
#include "scenes/builders.h"
#include "scenes/props/baking_tray.h"
#include "scenes/props/streams.h"

namespace scenes::cake_making {
namespace {

// A picture that fades with another: the batter and the cakes of the other cups fade with the first cup's.
class SameAlpha final : public Component {
 public:
  Obj source;

  void onLateFrame() override { object()->setAlpha(source->alpha()); }
};

// The cupcake and the donut trays, as large as a cake tin.
constexpr float kCupcakeTray = 1.3F;  // the tray's picture in the tray's space: small enough for the window
constexpr Vec2 kCupRim{0, 0.75F};     // from a well's middle, in the tray's picture
constexpr float kCupScale = 0.7F;
constexpr Color kBurntCup = rgb(0x5a3722);
constexpr float kWellFills = 0.6F;  // seconds that the stream runs into each well

// What stands in each well of a six-well tray: the raw picture, which rises in as the batter pours, the baked one that
// it turns into, and how each stands in its well.
struct Wells {
  Picture raw;
  Picture baked;
  Vec2 rim;     // from a well's middle
  float scale;  // of each, in the tray's picture
  bool cups;    // a paper cup in each well
};
constexpr Wells kCupcakeWells{art::cupcake::cupBatter, art::cupcake::cupBaked, kCupRim, kCupScale, true};
// Raw batter lies in each ring-shaped well, a little up out of it so that the well's post shows, and bakes to a donut.
constexpr Wells kDonutWells{art::donuts::batterRing, art::donuts::fried, {0, 0.3F}, 0.82F, false};

// The tray's picture hangs below its middle and the cups stand above it: raised by this, the cups and the tray stand
// round the middle that the oven's window takes in, so that the tray stays behind the glass.
constexpr Vec2 kWellTrayRaise{0, 1.2F};

// Where each well's batter stands, in the tray's space.
Vec2 wellAt(std::size_t well, const Wells& look) {
  return (props::kWells[well] + look.rim) * kCupcakeTray + kWellTrayRaise;
}

// The first well fills as its batter rises in; the others, children of the first, fill after it one by one, each
// from nothing to full while the stream runs into it. The bowl is drawn over each well in turn, a little above it,
// along the back row and back along the front one; it keeps pouring as it moves on, so that the batter is always one
// stream from the bowl's mouth into a cup, never drops cut off in the air.
class FillsInTurn final : public Component {
 public:
  Ref<ParticleSystem> stream;
  List<Obj> trays;
  Vec2 wells[6];
  float full = 1;  // the first well's height once it has filled

  void onStart() override { aimAt(0); }

  void onLateFrame() override {
    const Obj first = object()->child(0);
    if (poured_ == 0 && first->scale().y < kBegun * full) return;
    poured_ += world().frameTime();
    for (int turn = 1; turn < 6; ++turn) {
      const float began = kTurn * static_cast<float>(turn) + kMove;
      const float share = std::clamp((poured_ - began) / (kTurn - kMove), kEmpty, 1.F);
      const Obj well = first->child(kFirstOtherWell + kOrder[turn] - 1);
      well->setScale({1, share * full / std::max(first->scale().y, kEmpty * full), 1});
    }
    const int turn = std::min(5, static_cast<int>(poured_ / kTurn));
    if (turn != aimedAt_) aimAt(turn);
    if (poured_ > 6 * kTurn) {
      // Every cup is full: the bowl stops pouring and is drawn back where it is held, before it is taken back.
      stream->stop();
      props::aim(stream, {.targets = trays, .at = wells[kOrder[5]], .width = kStreamWidth, .clearance = 0});
      setEnabled(false);
    }
  }

 private:
  void aimAt(int turn) {
    aimedAt_ = turn;
    props::aim(stream, {.targets = trays,
                        .at = wells[kOrder[turn]],
                        .width = kStreamWidth,
                        .clearance = kAbove,
                        .hoversTipped = true});
  }

  static constexpr float kBegun = 0.05F;  // of the first well's height, once the batter has begun to rise in it
  static constexpr float kTurn = kWellFills;
  static constexpr float kMove = 0.18F;  // seconds of each turn that the bowl moves on, before the cup fills
  static constexpr float kEmpty = 0.02F;
  static constexpr float kStreamWidth = 0.4F;
  static constexpr float kAbove = 0.8F;      // of the spout over the well, in the world
  static constexpr int kFirstOtherWell = 2;  // after the first well's baked and burnt cakes
  static constexpr int kOrder[6] = {0, 1, 2, 5, 4, 3};
  float poured_ = 0;
  int aimedAt_ = -1;
};

// A tray shown larger on the counter comes back to its oven size once the oven has taken it in.
class SmallerInTheOven final : public Component {
 public:
  float larger = 1;

  void onStart() override { counter_ = object()->parent(); }

  void onFrame() override {
    if (object()->parent() == counter_) return;
    tween::scaleTo(object(), object()->scale() * (1 / larger), kShrink);
    setEnabled(false);
  }

 private:
  static constexpr float kShrink = 0.4F;
  Obj counter_;
};

}  // namespace

void growsIn(Obj layer, float size, float seconds, Ease ease) {
  layer->setScale({size, 0.02F, 1});
  const auto grow = layer->add<ScaleHelper2>();
  grow->FinalScale = {size, size, 1};
  grow->easeType = ease;
  grow->time = seconds;
  grow->setEnabled(false);
}

namespace {
// Keeps the batter's lowest point where it is once full, so that as it grows it rises from the floor of the tin.
class RisesFromTheFloor final : public Component {
 public:
  Vec2 full;    // the layer's place once full
  float floor;  // its lowest point, in its picture
  float size;   // its height once full

  void onLateFrame() override {
    const float grown = object()->scale().y;
    object()->setLocalPosition(Vec3{full.x, full.y + (size - grown) * floor, 0});
  }
};
}  // namespace

void risesInTheTin(Obj made, Obj raw, const Tin& tin, float size) {
  raw->get<SpriteRenderer>()->masking = Masking::inside;
  const Vec3 at = raw->localPosition();
  const auto rises = raw->add<RisesFromTheFloor>();
  rises->full = at.xy();
  rises->floor = tin.floor;
  rises->size = size;
  // The well of the tin, as the full batter covers it.
  const Obj well = group(made, {.name = "well", .at = at.xy(), .scale = size});
  const auto mask = well->add<SpriteMask>();
  mask->sprite = tin.batter;
  mask->scope = raw;
}

namespace {
struct TopVariety {
  Vec2 scale{1, 1};
  float angle = 0;
  Color tint = rgb(0xffffff);
};
constexpr TopVariety kTops[] = {{},
                                {{1.06F, 0.94F}, -4, rgb(0xfff1e2)},
                                {{0.95F, 1.08F}, 3, rgb(0xffffff)},
                                {{1.04F, 1.05F}, -2, rgb(0xffe9d6)},
                                {{0.97F, 0.95F}, 4, rgb(0xfff7ee)},
                                {{1.03F, 1.1F}, -3, rgb(0xffeedf)}};
// See bakesInPlace.
class BakesInPlace final : public Component {
 public:
  Obj baked;
  Color batterColor;
  Color bakedColor;
  float rise = 1;
  // The other wells' cakes, children of the first well's, each with its place there: as the first is drawn lower,
  // their places are drawn out by as much, so that each rises in its own well.
  std::vector<std::pair<Obj, Vec3>> others;

  void onStart() override {
    rawSet_ = object()->alpha();
    bakedSet_ = baked->alpha();
    done_ = bakedSet_;
  }

  void onLateFrame() override {
    // Whichever layer the oven set since the last frame says how far the bake has come.
    if (baked->alpha() != bakedSet_) {
      done_ = baked->alpha();
    } else if (object()->alpha() != rawSet_) {
      done_ = 1 - object()->alpha();
    }
    const float shown = std::clamp(done_ * kSolidSoon, 0.F, 1.F);
    const float grown = eased(Ease::easeInOutSine, done_);
    const float height = mix(rise, 1.F, grown);
    baked->setScale({baked->scale().x, height, 1});
    for (const auto& [other, at] : others) other->setLocalPosition({at.x, at.y / height, at.z});
    rawSet_ = 1 - shown;
    bakedSet_ = shown;
    object()->setAlpha(rawSet_);
    baked->get<SpriteRenderer>()->color = {mix(batterColor.r, bakedColor.r, grown),
                                           mix(batterColor.g, bakedColor.g, grown),
                                           mix(batterColor.b, bakedColor.b, grown), bakedSet_};
  }

 private:
  static constexpr float kSolidSoon = 6;  // the cake is solid by a sixth of the bake
  float rawSet_ = 1;
  float bakedSet_ = 0;
  float done_ = 0;
};

}  // namespace

void bakesInPlace(Obj raw, Color batter, Color baked, float rise) {
  const auto bakes = raw->add<BakesInPlace>();
  bakes->baked = raw->child(game::OvenManager::kBakedLayer);
  bakes->batterColor = batter;
  bakes->bakedColor = baked;
  bakes->rise = rise;
}

// How tall a well's raw batter stands, as a share of its baked cake.
constexpr float kCupcakeRise = 0.65F;
constexpr float kDonutRise = 0.9F;

void wellTray(Obj made, bool cupcakes) {
  const Wells& look = cupcakes ? kCupcakeWells : kDonutWells;
  const Obj raw = sprite(made, look.raw, {.at = wellAt(0, look), .lift = 1});
  growsIn(raw, kCupcakeTray * look.scale, kWellFills, Ease::easeOutSine);
  const Obj baked = sprite(raw, look.baked, {.alpha = 0});
  const Obj burnt = sprite(raw, look.baked, {.color = kBurntCup, .hidden = true});
  const Obj tin = sprite(made, art::oven::tray, {.at = kWellTrayRaise, .scale = kCupcakeTray});
  for (std::size_t i = 0; i < props::kWells.size(); ++i) {
    const Vec2 well = props::kWells[i];
    // A donut mould's wells are rings round a post, so that even empty it reads as the tray donuts bake in.
    sprite(tin, look.cups ? art::oven::trayWell : art::oven::ringWell, {.at = well});
    if (look.cups)
      sprite(tin, art::cupcake::cup[static_cast<int>(i) % 6], {.at = well + look.rim, .scale = look.scale});
    if (i == 0) continue;
    const Vec2 offset = (well - props::kWells[0]) / look.scale;  // in the first well's space
    // Each cupcake rises in its own way: a little taller or wider, a little aslant, a shade darker or paler.
    const TopVariety top = cupcakes ? kTops[i] : TopVariety{};
    for (const auto& [layer, color, picture, varied] :
         {std::tuple{raw, rgb(0xffffff), look.raw, false}, std::tuple{baked, top.tint, look.baked, true},
          std::tuple{burnt, kBurntCup, look.baked, false}}) {
      const Pose pose{.at = offset,
                      .scale = varied ? Scale(top.scale.x, top.scale.y) : Scale(),
                      .angle = varied ? top.angle : 0,
                      .color = color,
                      .alpha = layer->alpha()};
      sprite(layer, picture, pose)->add<SameAlpha>()->source = layer;
    }
  }
  bakesInPlace(raw, rgb(0xffffff), rgb(0xffffff), cupcakes ? kCupcakeRise : kDonutRise);
  const auto bakes = raw->get<BakesInPlace>();
  for (const Obj& other : baked->children()) bakes->others.emplace_back(other, other->localPosition());
}

void fillsInTurn(Obj tray, bool cupcakes, Ref<ParticleSystem> stream, List<Obj> trays) {
  const Wells& look = cupcakes ? kCupcakeWells : kDonutWells;
  const auto fills = tray->add<FillsInTurn>();
  fills->stream = stream;
  fills->trays = std::move(trays);
  for (std::size_t i = 0; i < props::kWells.size(); ++i) fills->wells[i] = wellAt(i, look);
  fills->full = kCupcakeTray * look.scale;
}

void smallerInTheOven(Obj tray, float larger) {
  tray->add<SmallerInTheOven>()->larger = larger;
}

namespace {

class PresentsTheBake final : public Component {
 public:
  Ref<game::OvenManager> level;
  List<Obj> trays;
  List<Ref<ParticleSystem>> stars;

  void onLateFrame() override {
    if (!level->FullParti || !level->FullParti->isEmitting()) return;
    for (std::size_t i = 0; i < trays.size(); ++i) {
      const Obj cake = trays[i];
      stars[i]->object()->setPosition(cake->position() + Vec3{0, kAbove, 0});
      // Four cakes stand one row behind the other: stars of the front row would fall on the back row's cakes.
      if (trays.size() == 1) stars[i]->play();
      tween::punchScale(cake, {.x = kHop, .y = kHop, .time = kHopTime});
    }
    setEnabled(false);
  }

 private:
  static constexpr float kAbove = 0.6F;  // the stars burst from the cake's top
  static constexpr float kHop = 0.12F;   // of its size
  static constexpr float kHopTime = 0.7F;
};

}  // namespace

Obj goalBadge(Obj bar, const Goal& goal) {
  constexpr float kGoalAt = 250;  // from the bar's middle, at its end
  const Obj badge = image(bar, art::bakery::barBadge, {.name = "goal", .at = {kGoalAt, 0}});
  if (goal.under) image(badge, *goal.under, {.at = goal.at, .scale = goal.scale});
  image(badge, goal.cake, {.at = goal.at, .scale = goal.scale, .color = goal.cakeColor});
  return badge;
}

void showsTheBake(Ref<game::OvenManager> level, const List<Obj>& trays, const Goal& goal) {
  goalBadge(level->statusSlider->object(), goal);
  const auto presents = level->object()->add<PresentsTheBake>();
  presents->level = level;
  presents->trays = trays;
  for (std::size_t i = 0; i < trays.size(); ++i) {
    // A few small stars that rise off the cake's top and fall beside it, leaving the cake itself in view.
    const auto stars = particles(kStage,
                                 {.sprites = {art::effects::star, art::effects::sparkle},
                                  .colors = {rgb(0xffd02e), rgb(0xffe875), rgb(0xff8fb0)},
                                  .burst = 12,
                                  .area = {1.6F, 0.3F},
                                  .direction = 90,
                                  .spread = 70,
                                  .life = {0.7F, 1.1F},
                                  .speed = {2.5F, 5},
                                  .gravity = 4,
                                  .drag = 0.9F,
                                  .size = {0.35F, 0.7F},
                                  .endSize = 0.5F,
                                  .spin = {-200, 200}},
                                 {.name = "bakeStars", .layer = Layer::particle});
    presents->stars.push_back(stars);
  }
}

}  // namespace scenes::cake_making
