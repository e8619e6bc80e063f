// How the full dough's things meet on its counter: the milk's cap, twisted off as the bottle pours and put back on as
// it stands again; the blender's lid, lifted off before the blended fruit is poured; the mallet, whose head comes
// down on the cream's top; and the oven mitts that carry the chilled mould out of the fridge.
#include <algorithm>
#include <utility>
#include <vector>

#include "art/bakery.h"
#include "art/kitchen.h"
#include "game/levels/cake_making/cream.h"
#include "game/levels/cake_making/fruit_juicer.h"
#include "scenes/bakery/cake_making/cream_looks.h"
#include "scenes/props/counter.h"
#include "scenes/stage.h"

namespace scenes::cake_making {
namespace {

constexpr float kMittScale = 0.55F;
constexpr float kHidden = 12;  // where the mitts wait, high over the stage
// Of the blender's lid, lying on the counter: its shadow is a little wider than its rim, just above its lowest edge.
constexpr float kLidShadowUp = 0.08F;
constexpr float kLidShadowWide = 1.15F;

// The cap flies from the bottle's neck to the counter beside whatever the bottle pours into, lies there while it
// pours, and flies back onto the neck once it stands again, before it goes.
class CapSetDownToPour final : public Component {
 public:
  Ref<ParticleSystem> stream;
  Obj bottle;
  Obj cap;                                 // on the bottle, hidden by the bottle itself while it pours
  Obj loose;                               // the same cap, on the counter
  Vec2 middle;                             // of the cap's picture, in the cap's space
  std::vector<std::pair<Obj, Vec2>> lies;  // beside each vessel, from its place

  void onLateFrame() override {
    const bool pouring = stream->isEmitting();
    if (pouring && !off_) setDown();
    off_ = off_ || pouring;
    if (!off_) return;
    const float step = world().frameTime() / kFlies;
    travel_ = std::clamp(travel_ + (pouring ? step : -step), 0.F, 1.F);
    const Vec2 neck = cap->toWorld()(middle);
    const float eased = travel_ * travel_ * (3 - 2 * travel_);
    const Vec2 at = neck + (rest_ - neck) * eased;
    loose->setPosition(Vec3{at.x, at.y + kHop * 4 * eased * (1 - eased), loose->position().z});
    loose->setAngle(bottle->angle() * (1 - eased));
    if (travel_ > 0) {
      loose->show();
      cap->hide();
      return;
    }
    // Back on the neck.
    off_ = false;
    loose->hide();
    cap->show();
  }

 private:
  static constexpr float kFlies = 0.3F;  // seconds between the neck and the counter
  static constexpr float kHop = 0.6F;    // how high it rises on the way, in the world

  void setDown() {
    const Vec3 from = bottle->position();
    const auto nearest = std::ranges::min_element(
        lies, {}, [from](const auto& spot) { return (spot.first->position() - from).length(); });
    const Vec3 at = nearest->first->position();
    rest_ = Vec2{at.x, at.y} + nearest->second;
  }

  bool off_ = false;
  float travel_ = 0;
  Vec2 rest_;
};

// The blender comes back for the pour with its lid on. Standing, the lid is lifted off beside the jug and laid on the
// counter, where it lies with its shadow while the jug pours; once the jug stands upright again, the lid is put back
// on it, and goes out with the blender.
class LidOffToPour final : public Component {
 public:
  Obj machine;
  Vec3 back;   // where the machine stands for the pour, in the world
  Vec2 aside;  // where the lid is lifted to first, from the machine's place
  Vec2 rests;  // where it lies, in the world
  Obj shadow;  // the lid's, seen only while it lies

  void onLateFrame() override {
    const Obj lid = machine->child(game::FruitJuicer::kLid);
    const Obj stream = machine->child(game::FruitJuicer::kPourStream);
    const Vec2 beside = back.xy() + aside;
    switch (stage_) {
      case Stage::waits:
        if (!lid->active() || (machine->position() - back).length() > kStands) return;
        stage_ = Stage::lifted;
        on_ = lid->localPosition();
        from_ = lid->position().xy();
        order_ = lid->order();
        return;
      case Stage::lifted:
        along_ = std::min(1.F, along_ + world().frameTime() / kLifts);
        put(lid, path(beside));
        // Lowered past the bowl's rim, it lies on the counter behind the bowl.
        if (along_ > 0.5F) lid->setOrder(props::kVesselOrder - 1);
        if (along_ >= 1) stage_ = Stage::lies;
        return;
      case Stage::lies:
        // It stays on the counter as the jug tips to pour.
        put(lid, rests);
        shadow->setAlpha(std::min(1.F, shadow->alpha() + world().frameTime() / kShadowComes));
        if (stream->active()) poured_ = true;
        if (!poured_ || stream->active() || std::abs(machine->angle()) > kUpright ||
            (machine->position() - back).length() > kStands) {
          return;
        }
        stage_ = Stage::returns;
        return;
      case Stage::returns:
        shadow->setAlpha(0);
        along_ = std::max(0.F, along_ - world().frameTime() / kLifts);
        from_ = machine->toWorld()(on_.xy());
        put(lid, path(beside));
        if (along_ < 0.5F) lid->setOrder(order_);
        if (along_ > 0) return;
        stage_ = Stage::on;
        lid->setLocalPosition(on_);
        lid->setLocalRotation({});
        return;
      case Stage::on:
        return;
    }
  }

 private:
  enum class Stage { waits, lifted, lies, returns, on };
  static constexpr float kStands = 0.02F;      // of its place, in the world
  static constexpr float kLifts = 0.8F;        // seconds, up beside the jug and down onto the counter
  static constexpr float kUpright = 1;         // degrees
  static constexpr float kShadowComes = 0.2F;  // seconds

  static float ease(float t) { return t * t * (3 - 2 * t); }
  static Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  Vec2 path(Vec2 beside) const {
    return along_ < 0.5F ? lerp(from_, beside, ease(2 * along_)) : lerp(beside, rests, ease(2 * along_ - 1));
  }
  // It is still the machine's, whose steps count its parts: it is kept where it lies, level, however the machine is
  // drawn, tipped and lifted over the bowl as it pours.
  void put(Obj lid, Vec2 at) const {
    const Flourish& extra = machine->flourish;
    const Obj stage = machine->parent();
    Affine drawn = (stage ? stage->toWorld() : Affine{}) * Affine::of(machine->localPosition().xy(),
                                                                      machine->localRotation() + extra.rotation,
                                                                      (machine->scale() + extra.scale).xy());
    drawn.origin += extra.position.xy();
    const Vec2 local = drawn.undo(at);
    lid->setLocalPosition(Vec3{local.x, local.y, lid->localPosition().z});
    lid->setLocalRotation({0, 0, -(machine->angle() + extra.rotation.z)});
  }

  Stage stage_ = Stage::waits;
  float along_ = 0;
  Vec2 from_;
  Vec3 on_;
  int order_ = 0;
  bool poured_ = false;
};

// Brought to the cream, the mallet is drawn with its head down on the middle of the block's flat top, wherever on the
// block the finger has it, so that every blow lands on the cream and not on its paper or its corner. Its shape stays
// under the finger.
class StrikesTheTop final : public Component {
 public:
  Obj block;

  void onLateFrame() override {
    const Obj mallet = object();
    const Obj picture = mallet->child(0);
    const Vec2 head = picture->toWorld()(kHead);
    const Affine& onBlock = block->toWorld();
    const Vec2 left = onBlock(kTopLeft);
    const Vec2 right = onBlock(kTopRight);
    const float top = (left.y + right.y) / 2;
    const bool over = pointer().held() == mallet && block->active() && head.x > left.x - kReach &&
                      head.x < right.x + kReach && head.y < top + kReach;
    Vec2 wanted;
    if (over) {
      const Vec2 on{(left.x + right.x) / 2, top + kHeadBelow * mallet->scale().x};
      wanted = on - head;
    }
    Vec3& offset = picture->flourish.position;
    const Vec3 to{wanted.x, wanted.y, 0};
    offset = moveTowards(offset, to, std::max(0.01F, (offset - to).length() * kEasing));
  }

 private:
  // In the mallet's picture: the middle of its head, and how far that stands above the top it comes down on.
  static constexpr Vec2 kHead{0, 0.84F};
  static constexpr float kHeadBelow = 0.62F;
  // In the block's picture: the two ends of its flat top.
  static constexpr Vec2 kTopLeft{-0.3F, 0.88F};
  static constexpr Vec2 kTopRight{1.05F, 0.88F};
  static constexpr float kReach = 1.2F;  // round the block, in the world, where the head is drawn onto it
  static constexpr float kEasing = 0.35F;
};

// The chilled mould is lifted out of the fridge in a pair of oven mitts: they come down from above as the door opens,
// hold its sides while it is carried over the bowl and turned over, and let go and rise out of view once it is set
// down on the counter.
class MittsCarryTheMould final : public Component {
 public:
  const game::CreamChain* chain = nullptr;
  Obj mitts[2];  // the left one and the right one, each with its thumb towards the mould

  void onLateFrame() override {
    const Obj mould = chain->CreamShape;
    const bool inside = mould->parent() == chain->Fridge;
    const bool opening = chain->Fridge->child(game::CreamChain::kFridgeDoor)->scale().y < kDoorOpening;
    switch (stage_) {
      case Stage::waits:
        if (!inside || chain->FridgeButton->active() || !opening) return;
        stage_ = Stage::comes;
        for (const Obj mitt : mitts) mitt->show();
        break;
      case Stage::comes:
        along_ = std::min(1.F, along_ + world().frameTime() / kReaches);
        if (along_ >= 1) stage_ = Stage::holds;
        break;
      case Stage::holds:
        if ((mould->position() - game::CreamChain::kPlaces.mouldSetDown).length() > kSetDown) break;
        stage_ = Stage::leaves;
        break;
      case Stage::leaves:
        along_ = std::max(0.F, along_ - world().frameTime() / kRises);
        if (along_ <= 0) {
          stage_ = Stage::gone;
          for (const Obj mitt : mitts) mitt->hide();
        }
        break;
      case Stage::gone:
        return;
    }
    const float eased = along_ * along_ * (3 - 2 * along_);
    for (int side = 0; side < 2; ++side) {
      const Obj mitt = mitts[side];
      const Vec2 grip = mould->toWorld()(Vec2{side == 0 ? -kGrip.x : kGrip.x, kGrip.y});
      mitt->setPosition(Vec3{grip.x, grip.y + kAbove * (1 - eased), mitt->position().z});
      mitt->setAngle(mould->angle() + 180);  // reaching down, its cuff up
      mitt->setOrder(mould->order() + kInFront);
    }
  }

 private:
  enum class Stage { waits, comes, holds, leaves, gone };
  static constexpr Vec2 kGrip{0.86F, 0.1F};  // on the mould's sides, in its picture
  static constexpr float kAbove = 7;         // in the world: out of view over the stage
  static constexpr float kDoorOpening = 0.9F;
  static constexpr float kReaches = 0.5F;  // seconds, as the door opens
  static constexpr float kRises = 0.6F;
  static constexpr float kSetDown = 0.05F;
  static constexpr int kInFront = 8;  // of the mould's glass and of the cream it turns out
  Stage stage_ = Stage::waits;
  float along_ = 0;
};

}  // namespace

void mittsCarryTheMould(const game::CreamChain& chain) {
  const auto carry = group(kStage, {.name = "mittsCarryTheMould"})->add<MittsCarryTheMould>();
  carry->chain = &chain;
  for (int side = 0; side < 2; ++side) {
    // Turned over to reach down, the left one is mirrored so that its thumb is on the mould's side.
    carry->mitts[side] = sprite(kStage, art::bakery::ovenMitt,
                                {.name = side == 0 ? "leftMitt" : "rightMitt",
                                 .at = {0, kHidden},
                                 .scale = {side == 0 ? -kMittScale : kMittScale, kMittScale},
                                 .hidden = true});
  }
}

void strikesTheTop(Obj mallet, Obj block) {
  mallet->add<StrikesTheTop>()->block = block;
}

void lidOffToPour(Obj machine, Vec3 back, Vec2 aside, Vec2 rests) {
  // It comes back with its lid on, rather than losing it behind the wall.
  if (const Obj behind = world().find("lidOffBehindTheWall")) behind->setActive(false);
  const auto off = group(kStage, {.name = "lidOffToPour"})->add<LidOffToPour>();
  off->machine = machine;
  off->back = back;
  off->aside = aside;
  off->rests = rests;
  // Under the lid's rim, as it lies on the counter.
  const Obj lid = machine->child(game::FruitJuicer::kLid);
  const Rect drawn = boundsOf(art::kitchen::jugLid);
  const float stretch = drawn.size().x * kLidShadowWide / sizeOf(art::kitchen::shadow).x;
  off->shadow = sprite(lid, art::kitchen::shadow,
                       {.name = "lidShadow",
                        .at = {drawn.centre().x, drawn.min.y + kLidShadowUp},
                        .scale = {stretch, std::min(stretch, 1.3F)},
                        .alpha = 0,
                        .lift = -2});
}

void capSetDownToPour(Obj bottle, std::initializer_list<std::pair<Obj, Vec2>> beside) {
  const Obj cap = bottle->find("cap");
  // The cap's picture is drawn where it sits on the whole bottle: the cap itself is only its top.
  constexpr Vec2 kMiddle{0.05F, 1.3F};
  constexpr float kFoot = 1.01F;
  constexpr float kWidth = 1.08F;
  const Vec2 middle = kMiddle;
  const float scale = bottle->scale().x;
  const Obj loose = group(kStage, {.name = "milkCap", .order = bottle->order(), .hidden = true});
  props::shadow(loose, (kFoot - middle.y) * scale, 1.2F * kWidth * scale);
  sprite(loose, art::kitchen::milkBottleCap, {.at = middle * -scale, .scale = scale, .lift = 5});
  const auto sets = group(kStage, {.name = "milkCapSetDown"})->add<CapSetDownToPour>();
  sets->stream = game::streamOf(bottle);
  sets->bottle = bottle;
  sets->cap = cap;
  sets->loose = loose;
  sets->middle = middle;
  sets->lies.assign(beside.begin(), beside.end());
}

}  // namespace scenes::cake_making
