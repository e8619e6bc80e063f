// The shake jug as it is carried and filled: it keeps clear of the glass's rim as it comes to pour, and what goes in
// over its rim stays inside its walls.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "art/bakery.h"
#include "art/kitchen.h"
#include "scenes/bakery/cake_making/shake.h"
#include "scenes/props/counter.h"

namespace scenes::cake_making {
namespace {

using game::FruitJuicer;

// Brought near the glass, the jug is drawn lifted so that it never stands over the glass's rim: it comes to pour
// from above it, and pours on from there. Its shape stays under the finger.
class JugClearsTheRim final : public Component {
 public:
  Obj glass;

  void onLateFrame() override {
    const Obj jug = object();
    if (jug->child(FruitJuicer::kPourStream)->active()) return;  // the stream holds it over the glass as it pours
    float wanted = 0;
    const auto shape = jug->get<BoxShape>();
    if (pointer().held() == jug && shape && std::abs(jug->position().x - glass->position().x) < kNear) {
      const float rim = glass->toWorld()(inGlass({0, kRim})).y;
      wanted = std::max(0.F, rim + kClear - shape->outline().bounds.min.y);
    }
    lift_ = std::abs(wanted - lift_) < 0.01F ? wanted : lift_ + (wanted - lift_) * kEasing;
    jug->flourish.position = {0, lift_, 0};
  }

 private:
  static constexpr float kNear = 2.8F;   // from the glass's middle, across: as soon as the jug could meet its rim
  static constexpr float kRim = 2;       // of the glass's picture, above its middle
  static constexpr float kClear = 0.2F;  // between the rim and the jug's foot
  static constexpr float kEasing = 0.22F;
  float lift_ = 0;
};

// A piece that has gone in over the jug's rim shows, below the rim, only inside the jug's walls: none of it sticks out
// through the glass as it settles among the others.
class PiecesStayInTheJug final : public Component {
 public:
  // Each piece with its mask, which waits off.
  void add(Obj piece) {
    const auto inside = group(object()->child(kJugBack), {.name = "jugInside"})->add<SpriteMask>();
    inside->sprite = art::bakery::jugInside;
    inside->scope = piece;
    inside->setEnabled(false);
    waiting_.push_back({piece, inside});
  }

  void onLateFrame() override {
    const float rim = object()->toWorld()(Vec2{kJugAt, kRim}).y;
    for (auto& [piece, inside] : waiting_) {
      if (inside->enabled() || piece->tag != "Player" || piece->position().y < rim + kOver) continue;
      piece->get<SpriteRenderer>()->masking = Masking::inside;
      inside->setEnabled(true);
    }
  }

 private:
  std::vector<std::pair<Obj, Ref<SpriteMask>>> waiting_;
  static constexpr int kJugBack = 2;       // the jug's picture behind what it holds: the masks go with it
  static constexpr float kJugAt = -0.95F;  // where the jug stands on the machine
  static constexpr float kRim = 1;         // above the jug's middle
  static constexpr float kOver = 0.3F;     // of a piece's middle above the rim, as it spins over the jug
};

// Once the shake is blended the jug is carried without its lid: the lid is seen set down on the machine's base, which
// stays on the counter while the jug is tipped, and going back on the jug once it stands on its base again. It glides
// between the two, so that it never simply vanishes or jumps.
class LidIsSetDown final : public Component {
 public:
  Obj lid;     // the machine's own, which the blending takes off
  Obj motor;   // the base left standing on the counter while the jug pours
  Obj shown;   // the lid as it is seen once it is off
  Vec2 onJug;  // its hinge, in the machine's space, on the jug's mouth

  void onLateFrame() override {
    const Obj machine = object();
    if (lid->active()) {
      shown->setPosition(lid->position());
      shown->setAngle(machine->angle());
      off_ = false;
      shown->hide();
      return;
    }
    if (!off_) {
      off_ = true;
      shown->show();
    }
    const bool onBase = motor->active();
    const Vec3 wanted = onBase ? motor->position() + Vec3{kOnBase.x, kOnBase.y, 0} * machine->scale().x
                               : Vec3{machine->toWorld()(onJug).x, machine->toWorld()(onJug).y, shown->position().z};
    const Vec3 at = shown->position();
    shown->setPosition(at + (wanted - at) * kEasing);
    shown->setAngle(onBase ? 0 : machine->angle());
    shown->setOrder(props::kApplianceOrder + (onBase ? 1 : kOnJugLift));
  }

 private:
  static constexpr Vec2 kOnBase{0.99F, 0.98F};  // its hinge, from the base's middle: lying across the base's top
  static constexpr int kOnJugLift = 6;
  static constexpr float kEasing = 0.2F;
  bool off_ = false;
};

}  // namespace

void jugKeepsItsShape(FruitJuicer& f) {
  const Obj machine = f.JocerMachine;
  machine->add<JugClearsTheRim>()->glass = f.ShakeGlass;
  const auto lid = machine->add<LidIsSetDown>();
  lid->lid = machine->child(FruitJuicer::kLid);
  // The base that stands on the counter while the jug is carried, at the top of the scene beside the machine.
  for (const Obj& top : world().roots()) {
    if (top->name == "motor") lid->motor = top;
  }
  lid->onJug = f.lidOn.xy();
  lid->shown =
      sprite(kStage, art::kitchen::jugLid,
             {.name = "lidSetDown", .scale = machine->scale().x, .order = props::kApplianceOrder, .hidden = true});
  const auto stays = machine->add<PiecesStayInTheJug>();
  const Obj cut = f.Fruit[FruitJuicer::round()];
  for (int i = 0; i < FruitJuicer::kPieces; ++i) stays->add(cut->child(i));
}

}  // namespace scenes::cake_making
