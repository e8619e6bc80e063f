// The fruit and the shake machine that the milkshake rounds and the full dough share: the board, the knife, four
// fruits cut along two lines each, the machine with its lid, and its button and hints.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/bakery.h"
#include "art/kitchen.h"
#include "scenes/bakery/cake_making/cream_looks.h"
#include "scenes/bakery/cake_making/fruit_stage.h"
#include "scenes/bakery/cake_making/making.h"
#include "scenes/props/counter.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"
#include "sound/fx.h"

namespace scenes::cake_making {
namespace {

using game::FruitJuicer;

constexpr float kPieceGrip = 3;
constexpr float kLeastGrip = 1.5F;     // in the world
constexpr float kKnifeToFruit = 1.4F;  // the knife's scale to the fruit's
// and at most this: lying beside a milkshake's larger fruit, it stays clear of the board and of the stage's edge
constexpr float kLargestKnife = 0.64F;
// The knife is held by its handle with its blade pointing down into the fruit: its upright picture is turned over,
// its handle leaning a little right as a hand holds it, and its middle is its place, about which it turns to lie down.
constexpr float kKnifeTurned = 188;          // degrees
constexpr Vec2 kKnifeMiddle{-0.06F, 0};      // of its upright picture, in the picture's space
constexpr Vec2 kBladeMiddle{-0.11F, 0.67F};  // the same
constexpr Vec2 kBlade{0.8F, 2.1F};           // what cuts, in the knife's space
constexpr float kKnifeGripWidth = 2.4F;
constexpr float kHandleEnd = 1.9F;  // of the turned knife, above its middle
// Between its cuts it lies on the counter right of the board, its blade to the right and a little down, over a soft
// shadow.
constexpr float kKnifeLies = 60;  // degrees it turns by from upright to lie
constexpr Vec2 kKnifeShadow{0.08F, -0.34F};
constexpr float kKnifeShadowWidth = 2.4F;   // of its picture
constexpr float kShadowCore = 0.8F;         // of the shadow, where it is deeper
constexpr float kKnifeShadowLength = 0.9F;  // of its length
// Under the three fruits set aside at the back of the counter, as wide as all three together; the machine stands in
// front of its end.
constexpr Vec2 kPlateAt{0, -3.0F};
constexpr Scale kPlateLook{1.42F, 1.2F};
// Above the view: each fruit drops onto the board and bounces there, as if set down from the shelf.
constexpr Vec2 kFruitWaits{-1, 7};
constexpr float kLineAt[2] = {0.6F, 0.2F};  // on the right piece and on the left one, in the fruit's space
constexpr float kLeftCut = -0.45F;          // where the left piece comes apart, in the fruit's space
constexpr Vec2 kLineReach{0.6F, 1.5F};
constexpr float kLineReachAt = -0.35F;
constexpr float kMachineScale = 0.6F;
constexpr Vec2 kMachineWaits{7.2F, -2.92F};
constexpr Vec2 kButtonWaits{0.81F, -3.55F};
constexpr float kButtonScale = 1.3F;    // its picture grown to a child's fingertip, its shape with it
constexpr Vec2 kHintsFromButton{0, 2};  // the machine's hint hand stands in a parent this far up
constexpr float kMilkOverFruit = 0.62F;
constexpr int kMilkOverPieces = 4;  // in front of the heap of pieces, behind the glass's front
// Of the milk's picture, once it has all been poured: it rises from the jug's floor over the heap of fruit.
constexpr float kMilkFull = 1.25F;

// While the machine runs its bar is how far the fruit is blended: the shake takes the fruit's colour as the milk
// gives way to it, and the pieces in the jug melt into it.
class BlendFollowsBar final : public Component {
 public:
  Ref<Slider> bar;
  bool drainsDown = false;           // what the jug holds goes down as it pours, rather than fading
  float milkShows = kMilkOverFruit;  // of the milk: drawn over the fruit it lets the pieces show through it

  void onLateFrame() override {
    if (bar->object()->active()) {
      blended_ = std::max(blended_, std::clamp(bar->value() / CakeMakingManager::kBarDone, 0.F, 1.F));
    }
    const Obj machine = object();
    // As the jug pours, what it holds runs out of it.
    const Obj stream = machine->child(FruitJuicer::kPourStream);
    if (stream->active() && stream->get<ParticleSystem>()->isEmitting()) {
      left_ = std::max(kLastDrop, left_ - world().frameTime() / kPouring);
    }
    const Obj contents = machine->child(FruitJuicer::kContents);
    if (drainsDown && left_ < 1) {
      // Its level goes down towards the jug's bottom, which stays where it is.
      contents->setAlpha(blended_);
      contents->setScale({1, left_, 1});
      contents->setLocalPosition({contents->localPosition().x, kJugBottom * (1 - left_)});
    } else {
      contents->setAlpha(blended_ * left_);
    }
    // The milk rises from the jug's floor, which stays where it is, however tall it has grown.
    const Obj milk = machine->child(FruitJuicer::kRising);
    milk->setAlpha(milkShows * (1 - blended_));
    milk->setLocalPosition({milk->localPosition().x, kJugBottom * (1 - milk->scale().y)});
    for (int i = FruitJuicer::kRising + 1; i < machine->childCount(); ++i) machine->child(i)->setAlpha(1 - blended_);
  }

 private:
  static constexpr float kPouring = 3;         // seconds that the jug pours
  static constexpr float kLastDrop = 0.1F;     // of what it held, left in it once it has poured
  static constexpr float kJugBottom = -1.47F;  // of what it holds, in the machine's space
  float blended_ = 0;
  float left_ = 1;
};

// To pour, the machine's jug is lifted off its motor and tipped: the motor stays standing on the counter where the
// machine last stood still, until the jug is upright again and back on it.
class MotorStaysDown final : public Component {
 public:
  Obj motor;     // the machine's own, which goes with the jug
  Obj standing;  // the same picture, on the counter

  bool seatsTheJug = false;  // set upright again off the motor, the jug is seen to have the motor slide under it

  void onLateFrame() override {
    const Obj machine = object();
    const Vec3 at = machine->position();
    const bool tipped = std::abs(machine->angle()) > kUpright;
    const Vec3 seat = motor->localPosition() * machine->scale().x;
    if (tipped || !seatsTheJug || !standing->active()) {
      if (!tipped && (at - last_).xy().length() < kStill && at.y < kOnTheCounter) rest_ = at;
      last_ = at;
      motor->setActive(!tipped);
      standing->setActive(tipped);
      if (tipped) standing->setPosition(rest_ + seat);
      return;
    }
    // Upright, off its motor: the motor slides along the counter until it is under the jug again.
    last_ = at;
    const Vec3 under = at + seat;
    const Vec3 now = standing->position();
    const Vec3 way = under - now;
    const float step = kSeating * world().frameTime();
    if (way.length() <= step) {
      rest_ = at;
      standing->hide();
      motor->show();
      return;
    }
    standing->setPosition(now + way * (step / way.length()));
  }

 private:
  static constexpr float kUpright = 1;           // degrees
  static constexpr float kStill = 0.001F;        // of a move in a frame
  static constexpr float kOnTheCounter = -2.7F;  // what stands higher is carried or pouring
  static constexpr float kSeating = 3;           // of the motor's slide, a second
  Vec3 last_;
  Vec3 rest_{FruitJuicer::kMachineIn};
};

// The knife's shadow has a deeper core, which comes and goes with it.
class ShadeDeepens final : public Component {
 public:
  Obj shade;
  Obj core;

  void onLateFrame() override { core->setAlpha(shade->alpha()); }
};

// The cut fruit set aside while the next is cut rests on a long plate at the back of the counter: the plate comes in as
// the first fruit leaves the board, and goes once the last piece set aside has gone into the machine.
class PlateForTheCutFruit final : public Component {
 public:
  std::vector<Obj> fruits;

  void onLateFrame() override {
    float shown = 0;
    landed_.resize(fruits.size());
    for (std::size_t i = 0; i < fruits.size(); ++i) {
      const Obj& fruit = fruits[i];
      const Vec3 at = fruit->position();
      // A fruit dropping onto the board passes the plate's height on its way down: only one that has been on the
      // board is set aside.
      if (at.y <= kOnTheBoard) landed_[i] = true;
      bool pieces = false;
      for (const Obj& piece : fruit->children()) pieces = pieces || piece->active();
      if (!landed_[i] || !pieces || at.y > kHighest) continue;
      shown = std::max(shown, std::clamp((at.y - kOffTheBoard) / kComing, 0.F, 1.F));
    }
    // It fades rather than blinking out as the last piece leaves it.
    const float alpha = object()->alpha();
    const float step = world().frameTime() / kFading;
    object()->setAlpha(shown < alpha ? std::max(shown, alpha - step) : shown);
  }

 private:
  static constexpr float kFading = 0.6F;     // seconds
  static constexpr float kOffTheBoard = -4;  // the board holds the fruit at -4.2
  static constexpr float kOnTheBoard = -4.15F;
  static constexpr float kComing = 0.6F;
  static constexpr float kHighest = -1;  // carried higher, it is on its way to the machine
  std::vector<bool> landed_;
};

// The cut fruits set aside lie side by side on the plate: as each is set aside its three pieces, spread apart by the
// knife, close up round the fruit's own place with a small gap and the outer pieces fanned out, so that each plainly
// reads cut and none lies over its neighbour. Each piece keeps its own picture and size, the piece the knife made.
class GathersOnThePlate final : public Component {
 public:
  void onLateFrame() override {
    const Obj fruit = object();
    const float y = fruit->position().y;
    if (y <= kOnTheBoard) landed_ = true;  // it passes the plate's height on its way down to the board
    if (!landed_ || y < kOffTheBoard || y > kHighest) return;
    for (int i = 0; i < FruitJuicer::kPieces && i < fruit->childCount(); ++i) {
      const Obj piece = fruit->child(i);
      // Each piece's picture lies this far from the fruit's middle, and the piece goes where that puts it.
      const float x = kApart * static_cast<float>(1 - i) / fruit->scale().x - kPieceMiddle[i];
      tween::moveTo(piece, {.position = Vec3{x, kOnThePlate, 0}, .time = kClosing, .local = true});
      tween::rotateTo(piece,
                      {.rotation = Vec3{0, 0, kFanned * static_cast<float>(i - 1)}, .time = kClosing, .local = true});
    }
    setEnabled(false);
  }

 private:
  static constexpr float kOffTheBoard = -4.1F;  // the board holds the fruit at -4.2
  static constexpr float kOnTheBoard = -4.15F;
  static constexpr float kHighest = -1;  // carried higher, it is on its way to the machine
  static constexpr float kApart = 0.5F;  // of the outer pieces' middles from the fruit's, in the world
  static constexpr float kFanned = 14;   // degrees the outer pieces lean away from the middle
  // Of each piece's picture, in its space: they lie from right to left.
  static constexpr float kPieceMiddle[FruitJuicer::kPieces] = {0.95F, 0, -0.95F};
  static constexpr float kOnThePlate = 0.15F;
  static constexpr float kClosing = 0.9F;  // seconds, as the fruit is set aside
  bool landed_ = false;
};

Vec2 turned(Vec2 v, float degrees) {
  const float a = radians(degrees);
  return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// Its picture turned over about its middle, and its shape the blade alone, so that a fruit is cut where the blade goes
// in; a finger takes it anywhere from the blade's tip to the handle's end.
void holdsTheBladeDown(Obj knife) {
  const Obj picture = knife->child(0);
  picture->setAngle(kKnifeTurned);
  picture->setLocalPosition(Vec2{} - turned(kKnifeMiddle, kKnifeTurned));
  const auto shape = knife->get<BoxShape>();
  shape->centre = turned(kBladeMiddle - kKnifeMiddle, kKnifeTurned);
  shape->size = kBlade;
  shape->grip = {kKnifeGripWidth, 2 * (kHandleEnd - shape->centre.y)};
}

// The round's fruit, in three pieces that lie together until they are cut apart along its two lines.
Obj fruit(int round, const props::Fruit& kind, float scale) {
  const Obj whole = group(
      kStage, {.name = "fruit" + std::to_string(round), .at = kFruitWaits, .scale = scale, .order = props::kToolOrder});
  for (int i = 0; i < FruitJuicer::kPieces; ++i) {
    const Obj piece = sprite(whole, kind.pieces[i], {.name = "piece" + std::to_string(i), .tag = "fruitPart"});
    const auto shape = box(piece, {1.2F, 2.6F}, {0.5F - 0.6F * static_cast<float>(i), 0}, Starts::off);
    // However small the fruit is drawn, each piece takes a fingertip.
    shape->grip = {std::max(kPieceGrip, kLeastGrip / scale), std::max(3.F, kLeastGrip / scale)};
    props::draggable<MakingDrag, MakingCollider>(piece);
    piece->get<DragTool>()->setEnabled(false);
  }
  // A line is drawn, and takes the knife, where its piece comes apart from the rest; the cut piece falls aside from
  // the line's own place.
  const auto line = [](Obj piece, const char* name, float x, float drawnAt) {
    const Obj made = group(piece, {.name = name, .at = {x, 0}, .lift = 2});
    sprite(made, art::bakery::cutLine, {.at = {drawnAt - x, 0}});
    // Only the lower part of the line takes the knife, so that its blade is seen in the fruit as it cuts. Its shape
    // is off until its fruit is on the board.
    box(made, kLineReach, {drawnAt - x, kLineReachAt}, Starts::off);
  };
  line(whole->child(0), "line1", kLineAt[0], kLineAt[0]);
  line(whole->child(2), "line2", kLineAt[1], kLeftCut);
  whole->add<GathersOnThePlate>();
  return whole;
}

// The machine's children, by the places its steps know them: the lid first, the running splashes fifth, then what it
// holds, its stream and the milk that rises in it.
Obj shakeMachine(CakeMakingManager& level, float scale) {
  namespace pictures = art::kitchen;
  const Obj machine =
      group(kStage, {.name = "JocerMachinne", .at = kMachineWaits, .scale = scale, .order = props::kApplianceOrder});
  // Its jug's handle is on the right, so the jug stands left of the machine's place, handle and all clear of the edge.
  constexpr float kLeft = -0.95F;
  sprite(machine, pictures::jugLid, {.at = {0.56F + kLeft, 1.6F}, .lift = 6});
  const Obj motor = sprite(machine, pictures::juicerBase, {.at = {kLeft, -1.4F}});
  sprite(machine, pictures::jugBack, {.at = {kLeft, 0}, .lift = 1});
  group(machine);
  sprite(machine, pictures::jugFront, {.at = {kLeft, 0}, .lift = 5});
  props::splashes(machine, rgb(0xfff2f6), 1.6F, {.at = {kLeft, 0.9F}, .lift = 4});
  const Obj contents = sprite(machine, art::bakery::shakeJug[0], {.at = {kLeft, 0}, .lift = 2});
  props::addPulse(contents);
  // The stream starts just inside the spout's lip, behind the jug, so that it is seen only once it runs over the lip.
  const auto stream = props::stream(machine, {kLeft - 0.62F, 0.72F}, {props::Flow::liquid, rgb(0xffffff)});
  stream->object()->setSiblingIndex(FruitJuicer::kPourStream);
  stream->object()->hide();
  const Obj milk =
      sprite(machine, art::bakery::jugMilk, {.at = {kLeft, 0}, .scale = {1, 0.02F}, .lift = kMilkOverPieces});
  const auto rise = milk->add<ScaleHelper2>();
  rise->FinalScale = {1, kMilkFull, 1};
  rise->time = 1.5F;
  rise->setEnabled(false);
  box(machine, {2.8F, 3.4F}, {kLeft, 0});
  machine->add<MakingCollider>();
  machine->add<Body>();
  props::addPulse(machine);
  machine->add<BlendFollowsBar>()->bar = level.statusSlider;
  const auto stays = machine->add<MotorStaysDown>();
  stays->motor = motor;
  stays->standing = sprite(kStage, pictures::juicerBase,
                           {.name = "motor", .scale = scale, .order = props::kApplianceOrder, .hidden = true});
  level.fruits.JocerMachine = machine;
  for (const Picture& round : art::bakery::shakeJug) level.fruits.JugShakeLayers.push_back(round);
  return machine;
}

}  // namespace

void shadowAlongTheKnife(Obj knife) {
  const Obj shade = knife->find("lyingShadow");
  shade->setAngle(kKnifeTurned - 90);
  // As wide as the blade, so that it shows beside the knife's lower edge, and deeper along its middle.
  shade->setScale({shade->scale().x, kKnifeShadowWidth, 1});
  // Lying somewhere else, it has a new shadow: the old one is gone.
  if (const auto before = knife->get<ShadeDeepens>()) before->remove();
  const auto core = knife->add<ShadeDeepens>();
  core->shade = shade;
  core->core = sprite(shade, art::kitchen::shadow, {.scale = {kShadowCore, kShadowCore}, .alpha = 0});
}

void layOutFruit(CakeMakingManager& level, const std::array<props::Fruit, 4>& kinds, float fruitScale) {
  FruitJuicer& f = level.fruits;
  const Obj board = props::cuttingBoard(kStage, {.name = "wood", .at = {-1, -10}, .scale = 0.5F});
  f.wood = board;
  const float knifeScale = std::min(kKnifeToFruit * fruitScale, kLargestKnife);
  const Obj knife = props::knife(kStage, {.name = "Knife", .at = FruitJuicer::kKnifeGone.xy(), .scale = knifeScale});
  holdsTheBladeDown(knife);
  f.Knife = props::draggable<MakingDrag, MakingCollider>(knife);
  arm(knife);
  // Until the dough's counter sets it elsewhere, it lies where a milkshake's knife comes to wait.
  const float length = sizeOf(art::kitchen::knife).y * knifeScale;
  liesFlatAtRest(knife, FruitJuicer::kKnifeIn, kKnifeLies, kKnifeShadow, kKnifeShadowLength * length);
  shadowAlongTheKnife(knife);
  f.cuttingSound = audio(kStage, sound::fx::knife, "cutting");
  for (int i = 0; i < FruitJuicer::kRounds; ++i) f.Fruit.push_back(fruit(i, kinds[i], fruitScale));
  const Obj plate = sprite(
      kStage, art::kitchen::plate,
      {.name = "fruitPlate", .at = kPlateAt, .scale = kPlateLook, .alpha = 0, .order = props::kApplianceOrder - 1});
  const auto rests = plate->add<PlateForTheCutFruit>();
  for (const Obj& cut : f.Fruit) rests->fruits.push_back(cut);
  f.Fruit1 = f.Fruit[0];
  const Obj machine = shakeMachine(level, kMachineScale);
  heapInTheJug(f, FruitJuicer::kPieces);
  sugarHeap(machine, level.Sugar);
  f.fruitHandNew = props::pointingHand(kStage, "fruitHandNew");
  f.fruitHandNew->setPosition({2.56F, -0.4F});
  const Obj hints = group(kStage, {.name = "machineHints", .at = kHintsFromButton});
  f.jucermachineHand = props::pointingHand(hints, "jucermachineHand");
  const Obj button = sprite(kStage, art::kitchen::juicerButton,
                            {.name = "jucermachineButton",
                             .at = kButtonWaits,
                             .scale = kButtonScale,
                             .order = props::kToolOrder,
                             .hidden = true});
  box(button, {1.6F, 1.6F}, {}, Starts::off);
  props::draggable<MakingDrag>(button, {.pulses = false, .frozen = false});
  f.jucermachineButton = button;
}

void drawnLarger(Obj machine, float scale) {
  const float grows = scale / machine->scale().x;
  machine->setScale(Vec3::all(scale));
  const auto stays = machine->get<MotorStaysDown>();
  stays->standing->setScale(Vec3::all(scale));
  stays->seatsTheJug = true;
  // Its pulse swells it from its new size, not from the one it was made at.
  if (const auto pulse = machine->get<ScaleHelper2>()) pulse->FinalScale = pulse->FinalScale * grows;
  // Its reach stays what it was at its first size, so that standing beside the bowl it does not touch it.
  const auto shape = machine->get<BoxShape>();
  shape->size = shape->size / grows;
}

void drainsDown(Obj machine) {
  machine->get<BlendFollowsBar>()->drainsDown = true;
}

}  // namespace scenes::cake_making
