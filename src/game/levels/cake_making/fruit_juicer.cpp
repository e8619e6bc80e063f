#include "game/levels/cake_making/fruit_juicer.h"

#include "game/levels/cake_making/cake_making.h"

namespace game {
namespace {

constexpr std::string_view kRoundKey = "ShakeCounter";
constexpr std::string_view kPiece = "fruitPart";

constexpr Vec3 kBowlGone{1.15F, -9};
// The dough's machine, drawn larger for its twelve pieces, stands a little further from the wall.
constexpr Vec3 kMachineInDough{2.55F, -2.92F};
constexpr Vec3 kBoard{-1, -4.2F};
constexpr Vec3 kFruitIn{-1, -4.2F};
// Where each cut fruit of the dough is set aside while the next is cut: side by side on the long plate at the back of
// the counter, each resting on it, clear of the others, of the walls and of the knife waiting at the plate's right.
constexpr Vec3 kAside[] = {{0.2F, -2.45F}, {-0.875F, -2.45F}, {-1.95F, -2.45F}};
constexpr float kQuickOver = 0.25F;  // seconds a piece of the dough's fruit takes to reach the jug's mouth
// The jug's inside, from the machine's place: its middle across, its floor, and how the pieces stack in it, for a
// machine drawn at this scale; a larger one has them further apart.
constexpr float kMachineMeasuredAt = 0.6F;
constexpr float kJugMiddle = -0.57F;
constexpr float kJugFloor = -0.62F;
constexpr float kAcrossMany = 0.15F;
constexpr float kAcrossFew = 0.36F;
constexpr float kRowRise = 0.3F;
constexpr float kRowRiseMany = 0.1F;
constexpr float kTopIn = 0.4F;  // of the spread of the rows below
constexpr float kTopTilt = 6;   // degrees at most of a piece of the top row, which lies flat under the rim
// The dough's twelve pieces lie three to a row, four rows deep, each row nestling into the one below: a jug heaped with
// fruit, each piece plainly a piece of its fruit, clear of the mouth.
constexpr int kColumnsMany = 3;
constexpr float kFloorMany = 0.14F;  // above the shake's floor: the heap's foot stays inside the glass
constexpr float kStagger = 0.08F;
// The jug's back is drawn at 1 and its front at 5: the heap of pieces lies between them, with the milk over it.
constexpr int kUnderTheMilk = 3;
constexpr Vec3 kBoardGone{-1, -10};
constexpr CakeMakingManager::Pour kMilkInMachine{{-2.5F, 2.5F}, -75};
constexpr CakeMakingManager::Pour kSugarInMachine{{-2, 1.1F}, -45};
constexpr float kStreamStarts = 0.5F;  // seconds after the milk is let go over the machine, once it has tipped

void bounceTo(Obj thing, Vec3 to) {
  tween::moveTo(thing, {.position = to, .time = 1, .ease = Ease::easeOutBounce});
}

}  // namespace

bool FruitJuicer::inShake() {
  return CakeMakingManager::inScene(CakeMakingManager::kShake);
}

int FruitJuicer::round() {
  const int stored = prefs().getInt(kRoundKey);
  return stored >= 0 && stored < kRounds ? stored : 0;
}

// Each round has its own fruit, its own colours in the machine and the glass, and its own pour.
void FruitJuicer::roundSetUp() {
  const int r = round();
  m_.start(showFruits());
  JocerMachine->child(kContents)->setSprite(JugShakeLayers[r]);
  ShakeGlass->child(kDrink)->setSprite(GlassShakeLayers[r]);
  const Obj second = ShakeGlass->child(kSecondLayer);
  tempSprite = second->sprite();
  const auto stream = JocerMachine->child(kPourStream)->get<ParticleSystem>();
  if (r == 1) {
    second->setSprite(StrawbryGlassLayer);
    stream->emitter.colors = {rgb(0xff3344)};
  } else {
    second->setSprite(tempSprite);
    stream->emitter.colors = {r >= 3 ? rgb(0x6f3513) : rgb(0xffffff)};
  }
}

Routine FruitJuicer::showFruits() {
  co_await seconds(1);
  if (!inShake()) m_.RandomSpeakingSound();
  if (CakeMakingManager::inScene(CakeMakingManager::kCupcakeDough)) {
    m_.start(m_.Complte());
    co_return;
  }
  slideInWorld(m_.MakingBowl, kBowlGone, 1);
  co_await seconds(1);
  bounceTo(Knife, inShake() ? kKnifeIn : kKnifeInDough);
  co_await seconds(1);
  bounceTo(wood, kBoard);
  co_await seconds(1);
  const Obj fruit = inShake() ? Fruit[round()] : Fruit[0];
  bounceTo(fruit, kFruitIn);
  offer(Knife);
  co_await seconds(1);
  armLines(fruit);
}

// A fruit's lines take the knife only once it lies on the board, so that no cut is counted for a fruit on its way.
void FruitJuicer::armLines(Obj fruit) {
  for (const Obj& piece : fruit->children()) {
    for (const Obj& part : piece->children()) {
      if (part->name == "line1" || part->name == "line2") arm(part);
    }
  }
}

void FruitJuicer::Line1Touch(Obj line) {
  cuttingSound->play();
  line->hide();
  tween::punchPosition(Knife, {.y = 2, .time = 1});
  disarm(line);
  m_.start(ScatterPiece(line->parent(), line));
}

void FruitJuicer::Line2Touch(Obj line) {
  cuttingSound->play();
  line->hide();
  tween::punchPosition(Knife, {.y = 2, .time = 1});
  disarm(line);
  m_.start(ScatterPiece2(line->parent(), line));
}

// A cut piece falls aside. The fruit's second cut, whichever line it is on, sends the knife away in a milkshake round,
// and brings the next fruit in the dough.
Routine FruitJuicer::scatter(Obj piece, Obj line, Vec3 by) {
  co_await seconds(0.3F);
  slide(piece, line->localPosition() + by, 1);
  if (countern++ != 1) co_return;
  countern = 0;
  if (inShake()) {
    if (!std::exchange(knifeGone_, true)) m_.start(HideKnife());
    co_return;
  }
  switch (FruitNumber) {
    case 0:
      m_.start(showSecondFruit());
      break;
    case 1:
      m_.start(showThirdFruit());
      break;
    case 2:
      m_.start(showFourthFruit());
      break;
    default:
      m_.start(HideKnife());
      break;
  }
}

Routine FruitJuicer::nextFruit(int n) {
  co_await seconds(1);
  slide(Fruit[n - 1], kAside[n - 1], 1);
  co_await seconds(1);
  bounceTo(Fruit[n], kFruitIn);
  FruitNumber = n;
  countern = 0;
  co_await seconds(1);
  armLines(Fruit[n]);
}

Routine FruitJuicer::HideKnife() {
  co_await seconds(1);
  retire(Knife);
  bounceTo(Knife, kKnifeGone);
  co_await seconds(1);
  slideInWorld(JocerMachine, inShake() ? kMachineIn : kMachineInDough, 1);
  arm(JocerMachine);
  m_.start(LidOff());
}

// The lid lifts off and is set down on the counter beside the machine; the pieces may then be picked up, and call to
// be.
Routine FruitJuicer::LidOff() {
  const Obj lid = JocerMachine->child(kLid);
  co_await seconds(1);
  slide(lid, {0, 1.8F}, 0.3F);
  co_await seconds(0.3F);
  slide(lid, lidAside, 0.3F);
  co_await seconds(0.4F);
  slide(lid, lidRests, 0.3F);
  for (const Obj& fruit : Fruit) {
    for (int i = 0; i < kPieces; ++i) {
      const Obj piece = fruit->child(i);
      arm(piece);
      piece->get<DragTool>()->setEnabled(true);
      freeze(piece, false);
    }
  }
  m_.start(StartBlinking());
}

Routine FruitJuicer::StartBlinking() {
  while (true) {
    for (const Obj& fruit : Fruit) {
      for (int i = 0; i < kPieces; ++i) {
        // A piece in the machine is no longer the fruit's, and is skipped.
        if (i < fruit->childCount() && fruit->child(i)->tag != kDone) {
          tween::punchPosition(fruit->child(i), {.y = 0.5F, .time = 1});
        }
        co_await seconds(1.5F);
      }
    }
  }
}

void FruitJuicer::FruitTouch(Obj obj, Obj collision) {
  m_.ItemPlaceSound->play();
  // The dough's pieces drop straight in, one after another, rather than hang over the jug's mouth.
  const float over = inShake() ? 0.5F : kQuickOver;
  slideInWorld(obj, collision->position() + overMachine * (collision->scale().x / kMachineMeasuredAt), over);
  tween::rotateTo(obj, {.rotation = Vec3{0, 0, 840}, .time = over, .ease = Ease::linear, .local = true});
  obj->setOrder(obj->order() + 15);
  // Taken by the machine, it is part of the shake, and no longer a thing to pick up.
  if (const auto tool = obj->get<DragTool>()) tool->remove();
  m_.start(Fruitwait(obj, collision, piecesIn++));
}

Routine FruitJuicer::Fruitwait(Obj obj, Obj collision, int place) {
  co_await seconds(inShake() ? 0.8F : kQuickOver);
  // Each piece drops to its own place in the jug, in rows from its foot up, lying on its side, small enough that the
  // dough's twelve stay below its mouth, the milk rising round them.
  const bool many = !inShake();
  const int columns = many ? kColumnsMany : kPieces;
  const int row = place / columns;
  const int column = place % columns;
  const float across = many ? kAcrossMany : kAcrossFew;
  const float middle = static_cast<float>(columns - 1) / 2;
  // The top row, the last fruit's, lies closer in and unstaggered, so that no piece of it shows over the rim.
  const bool top = many && row == kPieces * FruitJuicer::kRounds / columns - 1;
  const Vec3 inside{
      kJugMiddle + (top ? kTopIn : 1) * across * (static_cast<float>(column) - middle) + rng().between(-0.04F, 0.04F),
      kJugFloor + (many ? kFloorMany + kRowRiseMany * static_cast<float>(row) : kRowRise * static_cast<float>(row)) +
          (column % 2 == 1 && !top ? kStagger : 0)};
  const float tilt = top ? kTopTilt : 20.F;
  float turn = 90 + rng().between(-tilt, tilt);
  Vec3 to = collision->position() + inside * (collision->scale().x / kMachineMeasuredAt);
  if (place < static_cast<int>(heap.size())) {
    // Its own middle goes to its place in the heap: the piece turns about the fruit's middle, which is its pivot.
    turn = heap[place].z;
    const Vec2 middle = obj->sprite() ? boundsOf(*obj->sprite()).centre() : Vec2{};
    const float scale = obj->toWorld().xAxis.length() * inTheJug;
    const float a = radians(turn);
    const Vec2 turned{middle.x * std::cos(a) - middle.y * std::sin(a), middle.x * std::sin(a) + middle.y * std::cos(a)};
    const Vec2 spot = collision->position().xy() + heap[place].xy() * collision->scale().x - turned * scale;
    to = {spot.x, spot.y, obj->position().z};
  }
  slideInWorld(obj, to, 0.5F);
  if (inTheJug != 1) tween::scaleTo(obj, {.scale = obj->scale() * inTheJug, .time = 0.5F});
  // It drops in behind the glass's front, in front of the milk that rises around it.
  obj->setOrder(collision->order() + kUnderTheMilk);
  // The pieces keep the size they were cut at, the jug drawn large enough for them all: only the blending chops them.
  tween::rotateTo(obj, {.rotation = Vec3{0, 0, turn}, .time = 0.5F, .ease = Ease::easeOutQuad, .local = true});
  ++counter2;
  if (counter2 >= (inShake() ? kPieces : kPieces * CakeMakingManager::kDoughFruits)) {
    fruitHandNew->hide();
    m_.RandomSpeakingSound();
    m_.MilkJug->tag = std::string(kDone);
    m_.MilkJug->show();
    m_.start(m_.arrive(m_.MilkJug, m_.kPlaces.nextItem));
  }
  co_await seconds(0.8F);
  const Vec3 at = obj->position();
  obj->setParent(collision);
  obj->setPosition(at);
}

Routine FruitJuicer::ScatterFruit() {
  co_await seconds(9);
  for (const Obj& piece : Fruit1->children()) {
    slide(piece, piece->localPosition() + Vec3{rng().between(0.4F, 0.7F), 0}, 0.3F);
    arm(piece);
  }
}

void FruitJuicer::MilkJugTouch2(Obj obj) {
  m_.pour(obj, JocerMachine, kMilkInMachine, m_.waterSound);
  pulse(m_.MakingBowl->child(CakeMakingManager::kMilkLayer), true);
  m_.MilkJug->child(CakeMakingManager::kMilkPouring)->show();
  m_.Sugar->show();
  m_.Sugar->tag = std::string(kDone);
  arm(m_.Sugar);
  m_.start(MilkRises());
  m_.start(m_.GoAway(obj, m_.Sugar));
}

// The milk in the jug rises only once the tipped bottle's stream reaches it.
Routine FruitJuicer::MilkRises() {
  co_await seconds(kStreamStarts);
  pulse(JocerMachine->child(kRising), true);
}

void FruitJuicer::SugarTouch2(Obj obj) {
  m_.pour(obj, JocerMachine, kSugarInMachine, m_.flourSound);
  pulse(m_.MakingBowl->child(CakeMakingManager::kSugarLayer), true);
  m_.start(GoAway2(obj));
}

Routine FruitJuicer::GoAway2(Obj obj) {
  co_await m_.pourAndGo(obj);
  slideInWorld(wood, kBoardGone, 1);
  m_.start(LidOn());
}

}  // namespace game
