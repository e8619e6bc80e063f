// The four milkshake rounds, by finger alone: each cuts its fruit, blends it with milk and sugar, pours the shake and
// paints a face on the glass; after the fourth the panel shows.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/cake_making/cake_making.h"
#include "play/walkthrough.h"

namespace play {
namespace {

using game::CakeMakingManager;

constexpr float kIntoThePour = 1.3F;    // seconds from a drop to a stream well under way
constexpr float kBoardLeaving = -5.2F;  // of the board's height, on its way down past the counter's edge
constexpr float kLidHalfway = -2;       // of the lid's place across the machine, between the counter and the jug
constexpr float kComingIn = -4;         // of a pourer's place, on its way in from the wall to where it waits
constexpr float kHalf = 0.5F;
constexpr int kSpotsSeen = 1;          // piped of a part's spots, as it is seen being painted
constexpr float kIntoTheShake = 1.6F;  // seconds from the jug's drop to a glass half full
constexpr float kGoneBy = 2.5F;        // of the machine's place, on its way out from where it poured
constexpr float kLying = 45;            // degrees from upright, at least, of a knife set down
constexpr float kHeaped = 0.55F;        // from the lowest piece's middle to the highest's, in the jug
constexpr float kSettling = 1.6F;       // seconds from the last piece's drop to its place in the jug

// Where a piece's picture has its middle, in the world: a piece turns about the fruit's middle, not its own.
float heightOf(const engine::Obj& piece) {
  return piece->toWorld()(engine::boundsOf(*piece->sprite()).centre()).y;
}

bool isOpenSpot(engine::Object& spot, const std::string& tag) {
  const auto shape = spot.get<engine::Shape>();
  return spot.tag == tag && shape && shape->enabled();
}

void blend(Player& child, int round) {
  const std::string fruit = "fruit" + std::to_string(round);
  child.waitUntilPressable("Knife");
  const engine::Obj line = child.waitUntilShown(fruit + "/piece0/line1");
  child.waitUntil([line] { return line->get<engine::Shape>()->enabled(); }, "the fruit is on the board");
  // Each line takes a stroke of its own, unless one stroke crosses both.
  child.drag("Knife", fruit + "/piece0/line1");
  if (round == 0) {
    child.wait(1);
    child.expect(std::abs(CakeMakingManager::instance->fruits.Knife->angle()) > kLying,
                 "the knife lies flat on the counter between its cuts");
    child.shoot("the knife lies beside the board");
  }
  if (shown(fruit + "/piece2/line2")()) child.drag("Knife", fruit + "/piece2/line2");
  if (round == 0) child.shoot("the fruit is cut");
  const game::FruitJuicer& f = CakeMakingManager::instance->fruits;
  const std::vector<engine::Obj> pieces = f.Fruit[round]->children();  // they go to the machine
  for (int i = 0; i < game::FruitJuicer::kPieces; ++i) {
    const std::string piece = fruit + "/piece" + std::to_string(i);
    child.waitUntilPressable(piece);
    child.drag(piece, "JocerMachinne");
  }
  // Each piece lies on the one before, so that the heap is seen to grow as they go in, and the milk rises over it.
  child.wait(kSettling);
  float lowest = heightOf(pieces.front());
  float highest = lowest;
  for (const engine::Obj& piece : pieces) {
    lowest = std::min(lowest, heightOf(piece));
    highest = std::max(highest, heightOf(piece));
  }
  child.expect(highest - lowest > kHeaped, "the pieces lie heaped up the jug");
  for (const char* pourer : {"MilkJug", "Sugar"}) {
    const engine::Obj item = child.waitUntilShown(pourer);
    if (round == 0) {
      // It comes in along the counter from the wall, and stands there until it is picked up.
      child.waitUntil([item] { return item->position().x > kComingIn; }, "it comes in");
      child.shoot(std::string(pourer) + " comes");
    }
    child.waitUntilPressable(pourer);
    if (round == 0) child.shoot(std::string(pourer) + " waits on the counter");
    child.drag(pourer, "JocerMachinne");
    if (std::string(pourer) == "MilkJug") {
      const engine::Obj milk = f.JocerMachine->child(game::FruitJuicer::kRising);
      child.waitUntil([milk, highest] { return milk->toWorld()(engine::boundsOf(*milk->sprite()).max).y > highest; },
                      "the milk rises over the fruit");
    }
    if (round == 0) {
      child.wait(kIntoThePour);
      child.shoot(std::string(pourer) + " pours");
      // Poured, it stands up again and goes back the way it came.
      const float poured = item->position().x;
      child.waitUntil([item, poured] { return item->position().x < poured - 1; }, "it goes");
      child.shoot(std::string(pourer) + " goes");
    }
  }
  if (round == 0) {
    // The board slides down out of sight, and the lid glides from the counter onto the jug.
    const engine::Obj board = child.waitUntilShown("wood");
    child.waitUntil([board] { return board->position().y < kBoardLeaving; }, "the board slides away");
    child.shoot("the board slides away");
    const engine::Obj lid = child.waitUntilShown("JocerMachinne")->child(game::FruitJuicer::kLid);
    child.waitUntil([lid] { return lid->localPosition().x > kLidHalfway; }, "the lid goes on");
    child.shoot("the lid goes on");
  }
  child.waitUntilPressable("jucermachineButton");
  const float far = engine::world().camera().size;
  const auto bar = [] { return CakeMakingManager::instance->statusSlider->value(); };
  const auto between = [far](float part) {
    return engine::world().camera().size <= far + (game::FruitJuicer::kZoom - far) * part;
  };
  // In every round the machine comes to the middle as it runs, and the view draws gently closer to it.
  const engine::Obj machine = child.waitUntilShown("JocerMachinne");
  const float waits = machine->position().x;
  child.hold("jucermachineButton", [machine, waits] { return machine->position().x < waits * kHalf; });
  child.hold("jucermachineButton", [between] { return between(kHalf); });
  child.hold("jucermachineButton", [bar] { return bar() >= CakeMakingManager::kBarDone; });
  child.shoot("blended");
  // It steps aside for the glass, and the view draws gently back.
  child.waitUntil([between] { return !between(kHalf); }, "the view draws back");
  child.shoot("the view draws back");
  child.waitUntilPressable("JocerMachinne");
  child.drag("JocerMachinne", "ShakeGlass");
  child.wait(kIntoTheShake);
  child.shoot("the shake fills the glass");
  // Righted, the machine takes its lid back and goes off to the right.
  const float poured = machine->position().x;
  child.waitUntil([machine, poured] { return machine->position().x > poured + kGoneBy; }, "the machine goes");
  child.shoot("the machine goes");
}

// The first round paints the whole face, two eyes and a mouth; the later ones the first eye alone.
void paintAFace(Player& child, int round) {
  const std::string row = "deco" + std::to_string(round);
  const int parts = round == 0 ? game::ShakeDecoration::kParts : 1;
  for (int part = 0; part < parts; ++part) {
    int piped = 0;
    const std::string place = row + "/" + std::to_string(part);
    child.waitUntilPressable(place);
    child.tap(place);
    child.tap("grids" + std::to_string(round) + "/grid" + std::to_string(part) + "/" + std::to_string(round % 3));
    const std::string tag = "mask" + std::to_string(part + 1);
    const Target openSpot = where("an open spot", [tag](engine::Object& spot) { return isOpenSpot(spot, tag); });
    child.waitUntilPressable("Cone");
    const engine::Obj cone = child.press("Cone");
    const engine::Obj tip = cone->child(0);
    while (const engine::Obj spot = openSpot.find()) {
      child.carryTo(
          spot, [spot] { return !spot->get<engine::Shape>()->enabled(); }, tip);
      // Each part is seen as it is piped.
      if (++piped == kSpotsSeen) child.shoot("the piping bag paints part " + std::to_string(part + 1));
    }
    child.release();
  }
  child.wait(1);  // the sparkle of the painting fades
  if (round == 0) child.shoot("a face on the glass");
}

const Walkthrough kShake{"bakery/shake", {.coins = 0, .interstitials = 3}, [](Player& child) {
                           for (int round = 0; round < game::FruitJuicer::kRounds; ++round) {
                             blend(child, round);
                             paintAFace(child, round);
                             child.waitUntilPressable("nextShake");
                             child.tap("nextShake");
                           }
                           child.waitUntilPressable("endNext");
                           child.shoot("the end");
                         }};

}  // namespace
}  // namespace play
