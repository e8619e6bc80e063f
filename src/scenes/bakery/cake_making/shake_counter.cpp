// What the milkshake leaves on the counter as it is made: the milk's cap while the bottle pours, and the fruit's top
// on the board.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "art/fruit.h"
#include "art/kitchen.h"
#include "scenes/bakery/cake_making/shake.h"

namespace scenes::cake_making {
namespace {

using game::FruitJuicer;

// The milk's cap is twisted off as the bottle starts to pour and is carried down to the counter beside the jug, where
// it lies on its rim with its shadow under it; once the pour is done it rises back onto the bottle's mouth, so that the
// bottle leaves capped as it came. It travels both ways, and is never in two places at once.
class CapLiesBesideTheJug final : public Component {
 public:
  Ref<ParticleSystem> stream;
  Obj cap;    // on the bottle
  Obj loose;  // the cap as it is carried and set down; its middle is the cap's
  Obj shade;  // under it, once it lies on the counter
  Obj machine;
  Vec2 lies;    // of the machine
  Vec2 onCap;   // the cap's middle, in the cap's picture
  Vec2 raised;  // from where it lies to its middle
  Obj bottle;   // whose tip is drawn with its flourish

  void onLateFrame() override {
    const bool pouring = stream->isEmitting();
    if (pouring && !off_) {
      off_ = true;
      going_ = 0;
      from_ = onBottle();
      loose->show();
    } else if (!pouring && off_ && going_ >= 1) {
      off_ = false;
      back_ = true;
      going_ = 0;
      from_ = {onCounter(), 0};
    }
    if (!off_ && !back_) return;
    going_ = std::min(1.F, going_ + world().frameTime() / kTravel);
    const float t = going_ * going_ * (3 - 2 * going_);
    const Pose to = off_ ? Pose{onCounter(), 0} : onBottle();
    const Vec2 at = from_.at + (to.at - from_.at) * t + Vec2{0, kArc * 4 * t * (1 - t)};
    loose->setPosition(Vec3{at.x, at.y, loose->position().z});
    loose->setAngle(from_.angle + (to.angle - from_.angle) * t);
    const bool lying = off_ && going_ >= 1;
    shade->setActive(lying);
    // Carried, it is drawn over the bottle and the jug; lying, among the things on the counter.
    loose->setOrder(lying ? machine->order() : bottle->order() + 1);
    if (back_ && going_ >= 1) {
      back_ = false;
      cap->show();
      loose->hide();
    }
  }

 private:
  struct Pose {
    Vec2 at;
    float angle = 0;
  };
  static constexpr float kTravel = 0.45F;  // seconds, each way
  static constexpr float kArc = 0.5F;      // how high over its way it is lifted

  Vec2 onCounter() const {
    const Vec3 at = machine->position() + Vec3{lies.x, lies.y, 0} * machine->scale().x;
    return at.xy() + raised;
  }
  // The cap's middle and turn as the bottle is drawn, tipped or standing.
  Pose onBottle() const {
    const Affine& to = cap->toWorld();
    const Vec2 up = to.direction(Vec2{0, 1});  // which a mirrored picture keeps
    return {to(onCap) + bottle->flourish.position.xy(),
            std::atan2(-up.x, up.y) * 180 / kPi + bottle->flourish.rotation.z};
  }

  bool off_ = false;
  bool back_ = false;
  float going_ = 0;
  Pose from_;
};

// The fruit's stalk, leaf or hull is not for the shake: it rides with the end piece while that lies on the board, and
// stays on the board once the piece is picked up.
class StalkStaysOnTheBoard final : public Component {
 public:
  Obj piece;
  Obj stalk;
  Obj board;

  void onLateFrame() override {
    if (left_) return;
    if (piece->get<game::MakingDrag>()->isHeld()) {
      left_ = true;
      const Vec3 at = stalk->position();
      const float angle = stalk->angle();
      const Vec3 size = stalk->scale();
      stalk->setParent(board);
      stalk->setOrder(board->order());  // on the board, and behind the counter's edge with it as it goes
      stalk->setPosition(at);
      stalk->setAngle(angle);
      stalk->setScale(Vec3{size.x / board->scale().x, size.y / board->scale().y, 1});
      // It drops off the lifted piece onto the board, and lies there on its side.
      tween::moveTo(stalk, {.position = kLies, .time = kDrops, .ease = Ease::easeInQuad, .local = true});
      tween::rotateTo(stalk, {.rotation = Vec3{0, 0, kLean}, .time = kDrops, .local = true});
      return;
    }
    stalk->setActive(piece->shown());
    stalk->setPosition(piece->position() + piece->flourish.position);
    stalk->setAngle(piece->angle() + piece->flourish.rotation.z);
    const Vec3 fruit = piece->parent()->scale();
    stalk->setScale(Vec3{fruit.x * piece->scale().x, fruit.y * piece->scale().y, 1});
  }

 private:
  static constexpr Vec3 kLies{-1.6F, -1.6F};  // of the board, for the fruit's middle: the top lies on its left half
  static constexpr float kDrops = 0.35F;      // seconds
  static constexpr float kLean = -25;         // degrees
  bool left_ = false;
};

}  // namespace

void capOffToPour(const CakeMakingManager& level) {
  constexpr Vec2 kLies{-6.4F, -1.4F};  // of the machine: on the counter behind the lid, clear of the jug
  // The cap's picture is drawn where it sits on the bottle, high in its canvas: its middle, and the bottom of its rim.
  constexpr Vec2 kCapMiddle{0, 1.37F};
  constexpr float kCapRim = 1.12F;  // and a little below, where its tag curls onto the counter
  constexpr float kCapWide = 0.92F;
  const Obj machine = level.fruits.JocerMachine;
  const Obj milk = level.MilkJug;
  const float scale = milk->scale().x;
  const Obj loose = group(kStage, {.name = "milkCap", .order = machine->order(), .hidden = true});
  const Obj shade = sprite(loose, art::kitchen::shadow,
                           {.at = {0, (kCapRim - kCapMiddle.y) * scale},
                            .scale = {1.45F * kCapWide * scale / sizeOf(art::kitchen::shadow).x, 0.8F},
                            .alpha = 1,
                            .lift = 4,
                            .hidden = true});
  sprite(loose, art::kitchen::milkBottleCap, {.at = kCapMiddle * -scale, .scale = scale, .lift = 5});
  const auto lies = group(kStage, {.name = "capLies"})->add<CapLiesBesideTheJug>();
  lies->stream = game::streamOf(milk);
  lies->cap = milk->find("cap");
  lies->loose = loose;
  lies->shade = shade;
  lies->machine = machine;
  lies->lies = kLies;
  lies->onCap = kCapMiddle;
  lies->raised = kCapMiddle * scale;
  lies->bottle = milk;
}

void stalkStaysOnTheBoard(const CakeMakingManager& level) {
  struct Top {
    Picture end;  // the end piece without it
    Picture stalk;
  };
  // The kiwi has none.
  static constexpr std::optional<Top> kTops[FruitJuicer::kRounds] = {
      Top{art::fruit::orangeEnd, art::fruit::orangeStalk}, Top{art::fruit::strawberryEnd, art::fruit::strawberryStalk},
      std::nullopt, Top{art::fruit::plumEnd, art::fruit::plumStalk}};
  const auto& top = kTops[FruitJuicer::round()];
  if (!top) return;
  const Obj fruit = world().find("fruit" + std::to_string(FruitJuicer::round()));
  const Obj piece = fruit->child(FruitJuicer::kPieces - 1);
  piece->setSprite(Sprite(top->end));
  const Obj stalk = sprite(kStage, top->stalk, {.name = "stalk", .order = fruit->order(), .lift = 1});
  const auto stays = group(kStage, {.name = "stalkStays"})->add<StalkStaysOnTheBoard>();
  stays->piece = piece;
  stays->stalk = stalk;
  stays->board = level.fruits.wood;
}

}  // namespace scenes::cake_making
