// Where things are set down on the full dough's narrow fruit counter. The knife and the mallet, let go between their
// strokes, lie flat on the counter with a long soft shadow under them, rather than standing on the end of their
// handles; picked up, they turn upright again to work.
#include <algorithm>
#include <cmath>
#include <optional>

#include "art/kitchen.h"
#include "scenes/bakery/cake_making/cream_looks.h"
#include "scenes/bakery/cake_making/fruit_stage.h"
#include "scenes/stage.h"

namespace scenes::cake_making {
namespace {

using game::FruitJuicer;

constexpr float kMachineButtonGrows = 1.3F;
constexpr Vec3 kMachineButtonAsideBy{-2, 0};
constexpr float kPlateShorter = 0.63F;
constexpr Vec3 kPlateBy{-1.0F, 0.17F};  // clear of the board in front of it and of the machine beside it
constexpr float kKnifeLies = 62;        // degrees from upright, its blade down to the right
constexpr float kKnifeShadow = 1.8F;

class LiesFlatAtRest final : public Component {
 public:
  Vec3 rest;      // where it is set down between its strokes
  Obj turned;     // the tool itself, or its picture where a swing of the tool's own is played on the tool
  float upright;  // degrees, of what is turned as the tool works
  float lying{};  // degrees it is turned by to lie
  Obj shade;      // its long shadow, shown once it lies

  void onLateFrame() override {
    const Obj tool = object();
    // Let go, it lies down at once and glides back lying; its shadow comes once it is still at its place.
    const bool resting = pointer().held() != tool;
    const bool there = (tool->position() - rest).length() < kNear;
    // Angles come back within a turn: it turns the short way round.
    const auto towards = [this](float to) { return std::remainder(to - turned->angle(), 360.F); };
    const float step = kTurnsASecond * world().frameTime();
    const float to = upright + (resting ? lying : 0);
    turned->setAngle(turned->angle() + std::clamp(towards(to), -step, step));
    const bool down = resting && there && std::abs(towards(upright + lying)) < 1;
    shade->setAlpha(down ? std::min(1.F, shade->alpha() + kShadeStep) : 0);
  }

 private:
  static constexpr float kNear = 0.6F;         // of its place: it may still be bouncing from its stroke
  static constexpr float kTurnsASecond = 900;  // degrees
  static constexpr float kShadeStep = 0.12F;
};

// Once the fruit is blended the machine goes out behind the wall, and comes back for the pour without its lid: the
// lid is taken off there, out of sight, rather than vanishing from the jug on the counter.
class LidOffBehindTheWall final : public Component {
 public:
  Obj machine;
  Vec3 lidOn;

  void onLateFrame() override {
    const Obj lid = machine->child(FruitJuicer::kLid);
    const bool inView = machine->position().x < kInView;
    if (inView && (lid->localPosition() - lidOn).length() < kSeated) seated_ = true;
    if (seated_ && machine->position().x > kBehindTheWall) {
      lid->hide();
      setEnabled(false);
    }
  }

 private:
  static constexpr float kInView = 3;
  static constexpr float kBehindTheWall = 4.5F;
  static constexpr float kSeated = 0.01F;
  bool seated_ = false;
};

constexpr float kRadians = 3.14159265F / 180;

}  // namespace

void liesFlatAtRest(Obj tool, Vec3 rest, float lying, Vec2 shadeAt, float shadeLength, bool turnsItsPicture) {
  // Set down somewhere else, it lies there instead, upright as it was made.
  std::optional<float> upright;
  if (const auto before = tool->get<LiesFlatAtRest>()) {
    upright = before->upright;
    before->shade->name.clear();  // it goes at the end of the frame: the new one takes its name
    before->shade->destroy();
    before->remove();
  }
  const auto lies = tool->add<LiesFlatAtRest>();
  lies->rest = rest;
  lies->turned = turnsItsPicture ? tool->child(0) : tool;
  lies->upright = upright.value_or(lies->turned->angle());
  lies->lying = lying;
  // The shadow lies along the counter under the tool, in the tool's space: turned back by the tool's own turn.
  const float scale = tool->scale().x;
  const float turn = turnsItsPicture ? 0 : -lying * kRadians;
  const Vec2 under{(shadeAt.x * std::cos(turn) - shadeAt.y * std::sin(turn)) / scale,
                   (shadeAt.x * std::sin(turn) + shadeAt.y * std::cos(turn)) / scale};
  const float stretch = shadeLength / scale / sizeOf(art::kitchen::shadow).x;
  lies->shade = sprite(tool, art::kitchen::shadow,
                       {.name = "lyingShadow",
                        .at = under,
                        .scale = {stretch, std::min(stretch, 1.F)},
                        .angle = turnsItsPicture ? 0 : -lying,
                        .alpha = 0,
                        .lift = -2});
}

void setsOutTheFruitCounter(FruitJuicer& f) {
  // Taken off, the lid lies on the counter in front of the machine's feet, clear of the board and the fruit's plate.
  f.lidRests = {0.05F, -2.72F};
  // It is lifted only a little aside on its way there: the machine stands near the stage's wall.
  f.lidAside = {0.4F, 1.8F};
  // Its button is made big enough for a small finger: the machine stands alone on this counter.
  f.jucermachineButton->setScale(f.jucermachineButton->scale() * kMachineButtonGrows);
  // It stands on the counter left of the machine, clear of its jug and its base, its hint moved along with it.
  const Obj blend = f.jucermachineButton;
  const Obj hints = f.jucermachineHand->parent();
  blend->setPosition(blend->position() + kMachineButtonAsideBy);
  hints->setPosition(hints->position() + kMachineButtonAsideBy);
  // Put back on, the lid sits down on the jug's rim, its skirt over the rim's edge.
  f.lidOn = {-0.032F, 1.33F};
  // The plate is only as long as the three fruits set aside on it, clear of the machine beside it.
  const Obj plate = world().find("fruitPlate");
  plate->setScale({plate->scale().x * kPlateShorter, plate->scale().y, 1});
  plate->setPosition(plate->position() + kPlateBy);
  // Between its cuts the knife lies flat on the counter right of the board, below the plate, its blade to the right.
  liesFlatAtRest(f.Knife, FruitJuicer::kKnifeInDough, kKnifeLies, {0.08F, -0.34F}, kKnifeShadow);
  shadowAlongTheKnife(f.Knife);
  // Its jug, drawn larger, takes all twelve pieces, each in its place on the heap, and its own heap of sugar.
  heapInTheJug(f, FruitJuicer::kPieces * game::CakeMakingManager::kDoughFruits);
  piecesStayInTheJug(f);
  noSugarHeap(f.JocerMachine);
  const auto lidOff = group(kStage, {.name = "lidOffBehindTheWall"})->add<LidOffBehindTheWall>();
  lidOff->machine = f.JocerMachine;
  lidOff->lidOn = f.lidOn;
}

}  // namespace scenes::cake_making
