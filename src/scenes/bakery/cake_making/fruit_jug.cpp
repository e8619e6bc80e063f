// The shake machine's jug as the cut fruit goes in: where each piece comes to lie, the jug's walls that keep what lies
// inside them, and the sugar that lies on the fruit.
#include <algorithm>
#include <utility>
#include <vector>

#include "art/bakery.h"
#include "scenes/bakery/cake_making/cream_looks.h"
#include "scenes/bakery/cake_making/fruit_stage.h"
#include "scenes/stage.h"

namespace scenes::cake_making {
namespace {

using game::FruitJuicer;

// The jug's inside, in the machine's space: it stands this far left of the machine's place, its floor and its rim.
constexpr float kJugAt = -0.95F;
constexpr float kFloor = -1.5F;
constexpr float kRim = 1;
constexpr float kMilkTop = 0.79F;  // the milk's surface once it has all been poured
constexpr float kOverTheFloor = 0.05F;
constexpr float kUnderTheMilk = 0.05F;  // of the top piece's back, below the milk's surface
constexpr float kHighest = 0.3F;        // the top piece's middle, at most: the sugar lies on it, under the lid
constexpr float kSugarAt = 0.55F;       // the sugar's middle, on the top piece
constexpr int kSugarLift = 4;           // with the milk, over the pieces
// A piece lying across the jug is as thick as its picture is wide, about this much in its own space.
constexpr float kPieceThickness = 1.45F;
constexpr float kPieceLength = 2.9F;
constexpr float kJugWide = 1.9F;  // halfway up
// Each piece lies a little aside from the one below and turned a little its own way, so that the edge of each shows.
constexpr float kAside[] = {-0.1F, 0.1F, 0, 0.06F};
constexpr float kTilt[] = {-7, 5, 9, -4, 3, -9};

// A piece that has gone in over the jug's rim shows, below the rim, only inside the jug's walls: none of it sticks out
// through the glass as it settles among the others.
class StaysInTheJug final : public Component {
 public:
  std::vector<std::pair<Obj, Ref<SpriteMask>>> pieces;  // each with its mask, which waits off

  void onLateFrame() override {
    const float rim = object()->toWorld()(Vec2{kJugAt, kRim}).y;
    for (auto& [piece, inside] : pieces) {
      if (inside->enabled() || piece->tag != FruitJuicer::kDone || piece->position().y < rim + kOver) continue;
      piece->get<SpriteRenderer>()->masking = Masking::inside;
      inside->setEnabled(true);
    }
  }

 private:
  static constexpr float kOver = 0.3F;  // of a piece's place above the rim, as it comes over the jug
};

}  // namespace

void heapInTheJug(FruitJuicer& f, int pieces) {
  // Lying across the jug, a piece is no longer than the jug is wide.
  const float across = kPieceLength * f.Fruit.front()->scale().x / f.JocerMachine->scale().x;
  f.inTheJug = std::min(1.F, kJugWide / across);
  const float thick = kPieceThickness * f.inTheJug * f.Fruit.front()->scale().x / f.JocerMachine->scale().x;
  const float first = kFloor + kOverTheFloor + thick / 2;
  const float last = std::min(kHighest, kMilkTop - kUnderTheMilk - thick / 2);
  const float rise = pieces > 1 ? (last - first) / static_cast<float>(pieces - 1) : 0;
  f.heap.clear();
  for (int i = 0; i < pieces; ++i) {
    const float x = kJugAt + kAside[i % std::size(kAside)];
    // Lying on one side or the other, as it falls.
    const float turn = (i % 2 == 0 ? 90.F : -90.F) + kTilt[i % std::size(kTilt)];
    f.heap.push_back({x, first + rise * static_cast<float>(i), turn});
  }
}

void piecesStayInTheJug(FruitJuicer& f) {
  const Obj machine = f.JocerMachine;
  const auto stays = machine->add<StaysInTheJug>();
  constexpr int kJugBack = 2;  // the jug's picture behind what it holds: the masks go with it
  for (const Obj& fruit : f.Fruit) {
    for (int i = 0; i < FruitJuicer::kPieces; ++i) {
      const auto inside = group(machine->child(kJugBack), {.name = "jugInside"})->add<SpriteMask>();
      inside->sprite = art::bakery::jugInside;
      inside->scope = fruit->child(i);
      inside->setEnabled(false);
      stays->pieces.emplace_back(fruit->child(i), inside);
    }
  }
}

void sugarHeap(Obj machine, Obj sugar) {
  // Its middle on the top piece.
  constexpr float kScale = 0.9F;
  const Vec2 middle = boundsOf(art::bakery::bowlSugar).centre() * kScale;
  sugarShowsIn(machine, sugar, Vec2{kJugAt, kSugarAt} - middle, kScale, kSugarLift);
}

void noSugarHeap(Obj machine) {
  world().find("sugarInTheJug")->destroy();
  // The heap is the last of the jug's children.
  const Obj heap = machine->child(machine->childCount() - 1);
  if (heap->sprite() && heap->sprite()->name == art::bakery::bowlSugar.name) heap->destroy();
}

}  // namespace scenes::cake_making
