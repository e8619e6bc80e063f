// What the milkshake leaves on the counter as it is made: the milk's cap while the bottle pours, and the fruit's top
// on the board.
#include <optional>
#include <string>

#include "art/fruit.h"
#include "art/kitchen.h"
#include "scenes/bakery/cake_making/shake.h"

namespace scenes::cake_making {
namespace {

using game::FruitJuicer;

// The milk's cap is twisted off as the bottle starts to pour and lies on the counter beside the jug; once the pour is
// done it goes back on, so that the bottle leaves capped as it came.
class CapLiesBesideTheJug final : public Component {
 public:
  Ref<ParticleSystem> stream;
  Obj cap;    // on the bottle
  Obj loose;  // on the counter
  Obj machine;
  Vec2 lies;  // of the machine

  void onLateFrame() override {
    const bool pouring = stream->isEmitting();
    if (pouring && !off_) {
      off_ = true;
      const Vec3 at = machine->position() + Vec3{lies.x, lies.y, 0} * machine->scale().x;
      loose->setPosition(Vec3{at.x, at.y, loose->position().z});
      loose->show();
    } else if (!pouring && off_) {
      off_ = false;
      cap->show();
      loose->hide();
    }
  }

 private:
  bool off_ = false;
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
  const Obj machine = level.fruits.JocerMachine;
  const Obj milk = level.MilkJug;
  // The cap's picture is placed as it sits on the bottle: its middle is moved onto the spot where it stands.
  const float scale = milk->scale().x;
  const auto cap = boundsOf(art::kitchen::milkBottleCap);
  const Vec2 middle = (cap.min + cap.max) * 0.5F;
  const Obj loose = group(kStage, {.name = "milkCap", .order = machine->order(), .hidden = true});
  sprite(loose, art::kitchen::shadow,
         {.at = {0, (cap.min.y - middle.y) * scale},
          .scale = {2 * (cap.max.x - cap.min.x) * scale / sizeOf(art::kitchen::shadow).x, 0.25F},
          .alpha = 0.7F,
          .lift = 4});
  sprite(loose, art::kitchen::milkBottleCap, {.at = middle * -scale, .scale = scale, .lift = 5});
  const auto lies = group(kStage, {.name = "capLies"})->add<CapLiesBesideTheJug>();
  lies->stream = game::streamOf(milk);
  lies->cap = milk->find("cap");
  lies->loose = loose;
  lies->machine = machine;
  lies->lies = kLies;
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
