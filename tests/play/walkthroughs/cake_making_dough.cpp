// The full dough, by finger alone: the dough, four fruits blended, the cream crushed, cooked, shaped and chilled, and
// the blended fruit mixed into the dough.
#include <algorithm>
#include <cmath>
#include <ranges>
#include <string>
#include <vector>

#include "game/levels/cake_making/cake_making.h"
#include "play/walkthrough.h"
#include "play/walkthroughs/making_steps.h"

namespace play {
namespace {

using game::CakeMakingManager;

constexpr float kIntoThePour = 1.3F;  // seconds from a drop to a stream well under way
constexpr float kHeaped = 0.6F;       // from the first fruit's pieces in the jug to the last fruit's, upward
// The jug's inside, in the machine's space: its middle across, how far its walls lie either side of it and its floor
// below it, and its rim.
constexpr float kJugAt = -0.95F;
constexpr engine::Vec2 kJugInside{0.8F, -1.5F};
constexpr float kRim = 1;
using game::CreamChain;

bool barFull() {
  return CakeMakingManager::instance->statusSlider->value() >= CakeMakingManager::kBarDone;
}

// Holds a machine's button until its bar is full, and checks that no hint points at the button while it is held.
void holdWithoutHint(Player& child, const std::string& button, const std::string& what) {
  bool hinted = false;
  child.hold(button, [&hinted] {
    const CakeMakingManager& level = *CakeMakingManager::instance;
    if (level.statusSlider->value() > 0) hinted = hinted || level.fruits.jucermachineHand->active();
    return barFull();
  });
  child.expect(!hinted, "no hint hand points at the " + what + " while it is held");
}

// A pour is seen once it has run a while.
void watchPour(Player& child, engine::Ref<engine::ParticleSystem> stream, const std::string& what) {
  child.waitUntil([stream] { return stream->isEmitting(); }, what);
  child.wait(1.5F);
  child.shoot(what);
}

void dragEach(Player& child, std::initializer_list<const char*> items, const std::string& to) {
  for (const char* item : items) {
    child.waitUntilPressable(item);
    child.drag(item, to);
    child.wait(kIntoThePour);
    child.shoot(std::string(item) + " pours");
  }
}

// A cut piece is the same piece wherever it goes: the same picture on the board, on the plate and in the jug, and the
// same size until the blending chops it.
float drawnSize(const engine::Obj& piece) {
  const engine::Vec2 across = piece->toWorld().xAxis;
  return std::hypot(across.x, across.y);
}

struct CutPiece {
  engine::Obj piece;
  engine::Sprite picture;
  float size;
};

void blendFourFruits(Player& child) {
  std::vector<CutPiece> pieces;
  for (const engine::Obj& fruit : CakeMakingManager::instance->fruits.Fruit) {
    for (const engine::Obj& piece : fruit->children()) pieces.push_back({piece, piece->sprite(), drawnSize(piece)});
  }
  for (int i = 0; i < 4; ++i) {
    const std::string fruit = "fruit" + std::to_string(i);
    child.waitUntilPressable("Knife");
    const engine::Obj lines = CakeMakingManager::instance->fruits.Fruit[i];
    child.waitUntil([lines] { return lines->child(0)->child(0)->get<engine::Shape>()->enabled(); },
                    "the next fruit is on the board");
    child.drag("Knife", fruit + "/piece0/line1");
    if (shown(fruit + "/piece2/line2")()) child.drag("Knife", fruit + "/piece2/line2");
  }
  child.shoot("four fruits cut");
  child.wait(1);
  child.expect(std::ranges::all_of(pieces, [](const CutPiece& cut) { return cut.piece->sprite() == cut.picture; }),
               "each cut piece keeps its own picture on the plate");
  // A piece that falls aside onto the machine goes in by itself; the rest are carried.
  const game::FruitJuicer& f = CakeMakingManager::instance->fruits;
  child.waitUntilPressable("fruit3/piece0");
  while (f.counter2 < game::FruitJuicer::kPieces * CakeMakingManager::kDoughFruits) {
    for (int i = 0; i < 4; ++i) {
      for (int piece = 0; piece < game::FruitJuicer::kPieces; ++piece) {
        const std::string name = "fruit" + std::to_string(i) + "/piece" + std::to_string(piece);
        if (pressable(name)()) child.drag(name, "JocerMachinne");
      }
    }
    child.wait(1);
  }
  child.wait(1);
  child.expect(std::ranges::all_of(pieces,
                                   [](const CutPiece& cut) {
                                     return std::abs(drawnSize(cut.piece) - cut.size) < 0.01F &&
                                            cut.piece->sprite() == cut.picture;
                                   }),
               "each piece in the jug is the size and the picture it was cut at");
  // They lie heaped up the jug, each on the one before, so that the heap grows as they go in: the last fruit's lie
  // well above the first's. Each lies inside the jug and shows only within its walls.
  const engine::Obj jug = f.JocerMachine;
  const float scale = jug->scale().x;
  const engine::Vec2 middle = jug->position().xy() + engine::Vec2{kJugAt, 0} * scale;
  const auto placeOf = [](const CutPiece& cut) {
    return cut.piece->toWorld()(engine::boundsOf(*cut.piece->sprite()).centre());
  };
  const auto heightOfFruit = [&](int fruit) {
    float sum = 0;
    for (int i = 0; i < game::FruitJuicer::kPieces; ++i)
      sum += placeOf(pieces[fruit * game::FruitJuicer::kPieces + i]).y;
    return sum / game::FruitJuicer::kPieces;
  };
  child.expect(heightOfFruit(CakeMakingManager::kDoughFruits - 1) - heightOfFruit(0) > kHeaped,
               "the pieces lie heaped up the jug, the last fruit's on the first's");
  child.expect(std::ranges::all_of(pieces,
                                   [&](const CutPiece& cut) {
                                     const engine::Vec2 at = placeOf(cut);
                                     return std::abs(at.x - middle.x) < kJugInside.x * scale &&
                                            at.y > middle.y + kJugInside.y * scale && at.y < middle.y + kRim * scale &&
                                            cut.piece->get<engine::SpriteRenderer>()->masking ==
                                                engine::Masking::inside;
                                   }),
               "each piece lies inside the jug, and shows only within its walls");
  // The milk bottle emptied into the dough comes back full, its cap on: one bottle, not a second, empty-looking one.
  child.waitUntilPressable("MilkJug");
  child.expect(CakeMakingManager::instance->MilkJug->find("cap")->active(), "the milk comes back with its cap on");
  dragEach(child, {"MilkJug", "Sugar"}, "JocerMachinne");
  // The board is seen sliding down off the counter once the fruit is all in.
  child.waitUntil([&f] { return f.wood->position().y < -5; }, "the board slides away");
  child.shoot("the board slides down off the counter");
  // The lid is lifted off the counter to beside the jug's rim, and goes straight on over its mouth.
  const engine::Obj lid = f.JocerMachine->child(game::FruitJuicer::kLid);
  child.waitUntil([lid, &f] { return lid->localPosition().y > f.lidOn.y + 0.25F; }, "the lid is lifted");
  child.shoot("the lid is lifted to the jug's rim");
  child.waitUntil([lid, &f] { return (lid->localPosition() - f.lidOn).length() < 0.01F; }, "the lid is on");
  child.shoot("the lid is on the jug");
  child.waitUntilPressable("jucermachineButton");
  child.hold("jucermachineButton", barFull);
  child.shoot("the fruit is blended");
}

void crushTheCream(Player& child) {
  const CreamChain& cream = CakeMakingManager::instance->cream;
  child.waitUntilPressable("creamCrusher");
  while (cream.CrushCounter < CreamChain::kCrushHits) {
    child.drag("creamCrusher", "creamform");
    child.wait(1.2F);
  }
  child.shoot("the cream is crushed");
  const engine::Vec3 heap = CakeMakingManager::instance->cream.CreamForm->scale();
  child.expect(std::abs(heap.x - heap.y) < 0.01F, "the crushed cream keeps its own shape, not the squashed block's");
  dragEach(child, {"creamform"}, "creambowl");
  dragEach(child, {"MilkJug", "Sugar", "powder1", "powder2"}, "creambowl");
  child.expect(!CakeMakingManager::instance->hand->active(), "no hint hand hangs over the powder's pour");
  // The berry powder has coloured it, and its bag has gone out behind the wall like the other packets.
  const engine::Obj berries = CakeMakingManager::instance->cream.Powder2;
  child.waitUntil([berries] { return berries->position().x < -3; }, "the berry powder's bag goes");
  child.shoot("the berry powder's bag goes out behind the wall");
  child.waitUntil([berries] { return !berries->active(); }, "the berry powder's bag is gone");
  child.wait(0.5F);
  child.shoot("the cream bowl is full");
  dragEach(child, {"creambowl"}, "frypan");
  child.expect(
      CakeMakingManager::instance->cream.CreamBowl->order() > CakeMakingManager::instance->cream.FryPan->order(),
      "the cream bowl is carried in front of the pan");
  watchPour(child, game::streamOf(CakeMakingManager::instance->cream.CreamBowl, CreamChain::kBowlStream),
            "the cream pours into the pan");
}

void cookShapeAndChill(Player& child) {
  dragEach(child, {"frypan"}, "stove");
  child.waitUntilPressable("stoveButton");
  holdWithoutHint(child, "stoveButton", "stove's button");
  child.shoot("the cream is cooked");
  const engine::Obj stirred = CakeMakingManager::instance->cream.FryPan->child(CreamChain::kPanStirred);
  child.waitUntilPressable("spoon");
  child.wait(0.5F);
  const engine::Obj spoon = CakeMakingManager::instance->spoon;
  child.expect(
      spoon->position().y < CakeMakingManager::instance->cream.stove->position().y - 1 && std::abs(spoon->angle()) > 80,
      "the spoon brought back for the pan lies on the counter in front of the stove");
  child.shoot("the spoon lies before the stove");
  // The hint shown as the spoon is taken up shows it going into the pan, never standing where the dough bowl was;
  // let go, the spoon is drawn behind the stove, so that it never lies over the stove's face, and in front of its feet
  // once it lies on the counter before it.
  const engine::Obj hint = CakeMakingManager::instance->hand;
  const engine::Vec3 overTheBowl = hint->position();
  bool hinted = false;
  while (stirred->alpha() < CreamChain::kPanStirDone) {
    child.drag("spoon", "frypan");
    hinted = hinted || hint->active();
    child.expect(!hint->active() || (hint->position() - overTheBowl).length() > 1, "the hint is by the spoon's way");
    const bool liesInFront = (spoon->position() - CreamChain::kPlaces.spoonBack).length() < 0.3F;
    child.expect((spoon->order() > CakeMakingManager::instance->cream.stove->order()) == liesInFront,
                 "the spoon let go is behind the stove until it lies before its feet");
  }
  child.expect(hinted, "the spoon's hint is shown");
  child.waitUntil([] { return CakeMakingManager::instance->cream.CreamShape->position().x > 0; },
                  "the shape comes for the pan");
  dragEach(child, {"frypan"}, "creamShape");
  watchPour(child, game::streamOf(CakeMakingManager::instance->cream.FryPan, CreamChain::kPanPouring),
            "the pan fills the shape");
  child.waitUntilPressable("creamShape");
  child.wait(1.2F);
  child.drag("creamShape", "fridge");
  child.waitUntilPressable("FridgeButton");
  holdWithoutHint(child, "FridgeButton", "fridge's button");
  child.shoot("the shape is chilled");
  // The mould is carried out of the fridge, turned over above the bowl, and set down empty on the counter.
  CreamChain& cream = CakeMakingManager::instance->cream;
  child.waitUntil(
      [&cream] { return (cream.CreamShape->position() - CreamChain::kPlaces.shapeOverBowl).length() < 0.3F; },
      "the mould is out of the fridge");
  child.wait(0.7F);
  child.expect(cream.CreamShape->order() > cream.Fridge->child(CreamChain::kFridgeFrost)->order(),
               "the mould is drawn in front of the fridge it comes out of");
  child.shoot("the mould is carried out of the fridge");
  child.waitUntil([] { return CakeMakingManager::instance->MakingBowl->find(CreamChain::kTurnedOut) != nullptr; },
                  "the mould is turned");
  child.shoot("the mould is turned over the bowl");
  const engine::Obj filling = cream.CreamShape->find(CreamChain::kTurnedOut) == nullptr
                                  ? CakeMakingManager::instance->MakingBowl->find(CreamChain::kTurnedOut)->parent()
                                  : engine::Obj{};
  child.expect(filling && filling->order() > cream.CreamShape->order(),
               "the cream is seen in front of the mould's glass as it drops out");
  child.wait(0.2F);
  child.shoot("the cream drops out of the lifting mould onto the dough");
  child.waitUntil(
      [&cream] { return (cream.CreamShape->position() - CreamChain::kPlaces.mouldSetDown).length() < 0.05F; },
      "the mould is set down");
  child.shoot("the chilled cream is on the dough, the mould beside it");
  // The bowl glides aside to the left as the blender comes back to its right, seen on its way.
  child.waitUntil(
      [] {
        const float x = CakeMakingManager::instance->MakingBowl->position().x;
        return x < CakeMakingManager::kPlaces.bowl.x - 0.8F;
      },
      "the bowl glides aside");
  // Partly in view still, on its way behind the wall.
  const float mould = cream.CreamShape->position().x;
  child.expect(cream.CreamShape->shown() && mould < CreamChain::kPlaces.mouldSetDown.x &&
                   mould > CreamChain::kPlaces.mouldSetDown.x - 1,
               "the empty mould is seen sliding away as the bowl glides aside");
  child.shoot("the bowl glides aside for the blender");
  // It goes on along the counter and out behind the wall, half of it still seen going.
  child.waitUntil([&cream] { return cream.CreamShape->position().x < CreamChain::kPlaces.mouldSetDown.x - 0.9F; },
                  "the mould slides on");
  child.expect(cream.CreamShape->shown(), "the empty mould is seen going out behind the wall");
  child.shoot("the empty mould slides out behind the wall");
}

const Walkthrough kDough{
    "bakery/dough", {.coins = 0, .interstitials = 1}, [](Player& child) {
      child.waitUntilPressable("flour");
      child.shoot("the bowl and the flour wait on the counter");
      making::pourTheDough(child);
      child.waitUntilPressable("spoon");
      child.rub("spoon", "bowl", [] {
        const engine::Obj dough = CakeMakingManager::instance->MakingBowl->child(CakeMakingManager::kDoughLayer);
        return dough->alpha() >= CakeMakingManager::kDoughDone;
      });
      // The spoon is seen carried off behind the wall, not put out of sight where it stirred.
      child.wait(0.5F);
      child.expect(CakeMakingManager::instance->spoon->active(), "the spoon is seen going");
      child.shoot("the dough is stirred and the spoon goes");
      // The stirred dough is seen going down off the counter before the board comes for the fruit.
      child.waitUntil(
          [] {
            return CakeMakingManager::instance->MakingBowl->position().y < CakeMakingManager::kPlaces.bowl.y - 1.5F;
          },
          "the bowl goes down");
      child.shoot("the stirred dough goes down off the counter");
      blendFourFruits(child);
      crushTheCream(child);
      cookShapeAndChill(child);
      // The blender is back, standing still beside the bowl with the blended fruit in its jug, before it is tipped.
      const engine::Obj blender = CakeMakingManager::instance->fruits.JocerMachine;
      child.waitUntil([&blender] { return (blender->position() - CreamChain::kPlaces.machineBack).length() < 0.02F; },
                      "the blender is back");
      child.expect(blender->child(game::FruitJuicer::kContents)->alpha() > 0.9F, "the blended fruit is in its jug");
      child.shoot("the blender waits beside the bowl with the blended fruit");
      dragEach(child, {"JocerMachinne"}, "bowl");
      const engine::Obj juice = blender->child(game::FruitJuicer::kPourStream);
      const engine::Obj lid = blender->child(game::FruitJuicer::kLid);
      // The stream is drawn over what the bowl holds, so that it is seen running onto the dough; the lid lies still
      // on the counter meanwhile, over nothing that moves.
      child.waitUntil([juice] { return juice->active() && juice->get<engine::ParticleSystem>()->isEmitting(); },
                      "the fruit pours");
      child.expect(juice->order() > CakeMakingManager::instance->MakingBowl->order(), "the fruit's stream is seen");
      const engine::Vec3 lying = lid->position();
      child.wait(0.3F);
      child.expect((lid->position() - lying).length() < 0.01F && lid->order() < blender->order(),
                   "the lid lies on the counter while the jug pours");
      watchPour(child, juice->get<engine::ParticleSystem>(), "the fruit pours onto the dough");
      // Emptied, the blender is seen going out to the right with its lid back on.
      child.waitUntil([&blender] { return blender->position().x > CreamChain::kPlaces.machineBack.x + 1; },
                      "the blender goes");
      child.expect(lid->active() && (lid->localPosition() - CakeMakingManager::instance->fruits.lidOn).length() < 0.01F,
                   "the blender's lid is seen going on it");
      child.shoot("the blender goes out to the right");
      child.waitUntilPressable("HandGrander");
      // The mixer works the cream in over a few turns: it breaks into chunks, then streaks, then smooth dough.
      for (const float part : {0.25F, 0.55F}) {
        child.rub("HandGrander", "bowl", [part] {
          const auto& bar = CakeMakingManager::instance->statusSlider;
          return bar->value() >= part * CakeMakingManager::kBarDone;
        });
        child.shoot(part < 0.5F ? "the cream breaks into chunks" : "the cream is drawn into streaks");
      }
      child.rub("HandGrander", "bowl",
                [] { return CakeMakingManager::instance->statusSlider->value() >= CakeMakingManager::kBarDone; });
      // Its work done, the mixer is seen lifted out and carried off to the right, not put out of sight in the bowl.
      child.expect(shown("HandGrander")(), "the mixer is seen going");
      child.waitUntil(shown("levelUp"), "the panel");
      // What was made is what the panel shows over: the dough with the egg in it, in view,
      // and the chilled cream turned out onto it.
      CakeMakingManager& m = *CakeMakingManager::instance;
      const engine::Obj bowl = m.MakingBowl;
      child.expect(bowl->child(CakeMakingManager::kDoughLayer)->alpha() >= CakeMakingManager::kDoughDone,
                   "the dough is smooth");
      child.expect(bowl->child(CakeMakingManager::kEggInBowl)->shown(), "the egg is in it");
      child.expect(shown("bowl")(), "the bowl is in view");
      const engine::Obj turnedOut = bowl->find(CreamChain::kTurnedOut);
      child.expect(turnedOut && turnedOut->parent()->parent() == bowl && turnedOut->parent()->shown(),
                   "the chilled cream is on the dough");
      child.expect(m.cream.CrushCounter == CreamChain::kCrushHits, "the cream took five hits");
      child.shoot("the dough is made");
      child.waitUntilPressable("endNext");
      child.tap("endNext");
      child.waitForScene("bakery/oven");
      // The oven's tray slides in from the right wall: the last picture shows it settled on the counter.
      child.wait(1);
    }};

}  // namespace
}  // namespace play
