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

// Once the shake is blended the jug is carried without its lid: the lid is lifted off and carried down to its place
// on the counter in front of the machine's feet, where it lay before, and rests there with its shadow under it while
// the jug is carried and tipped. Once the shake is poured it is carried back onto the jug, which takes it away. Each
// way it travels over a little arc in about half a second, so that it is seen going, never simply found elsewhere.
class LidIsSetDown final : public Component {
 public:
  Obj lid;     // the machine's own, which the blending takes off
  Obj shown;   // the lid as it is seen once it is off
  Obj shade;   // under it, as it rests on the counter
  Vec3 rests;  // its hinge, on the counter
  Vec2 onJug;  // its hinge, in the machine's space, on the jug's mouth

  void onLateFrame() override {
    const Obj machine = object();
    if (lid->active()) {
      shown->setPosition(lid->position());
      shown->setAngle(machine->angle());
      off_ = false;
      pouring_ = false;
      poured_ = false;
      shown->hide();
      return;
    }
    if (!off_) {
      off_ = true;
      shown->show();
      setOff();
    }
    const bool pouring = machine->child(FruitJuicer::kPourStream)->active();
    if (pouring) pouring_ = true;
    if (pouring_ && !pouring && !poured_) {
      poured_ = true;
      setOff();
    }
    going_ = std::min(1.F, going_ + world().frameTime() / kTravel);
    const float t = going_ * going_ * (3 - 2 * going_);
    const bool resting = !poured_;
    const Vec2 mouth = machine->toWorld()(onJug) + machine->flourish.position.xy();
    const Vec2 wanted = resting ? rests.xy() : mouth;
    const Vec2 at = from_ + (wanted - from_) * t + Vec2{0, kArc * 4 * t * (1 - t)};
    shown->setPosition(Vec3{at.x, at.y, shown->position().z});
    float turn = (resting ? 0 : machine->angle()) - turnFrom_;
    turn -= 360 * std::round(turn / 360);  // the short way round
    shown->setAngle(turnFrom_ + turn * t);
    const bool lying = resting && going_ >= 1;
    shown->setOrder(props::kApplianceOrder + (lying ? 1 : kOnJugLift));
    shade->setActive(lying);
  }

 private:
  void setOff() {
    going_ = 0;
    from_ = shown->position().xy();
    turnFrom_ = shown->angle();
  }

  static constexpr int kOnJugLift = 6;
  static constexpr float kTravel = 0.55F;  // seconds, each way
  static constexpr float kArc = 0.6F;      // how high over its way it is lifted
  bool off_ = false;
  bool pouring_ = false;
  bool poured_ = false;
  float going_ = 0;
  Vec2 from_;
  float turnFrom_ = 0;
};

}  // namespace

void jugKeepsItsShape(FruitJuicer& f) {
  const Obj machine = f.JocerMachine;
  machine->add<JugClearsTheRim>()->glass = f.ShakeGlass;
  const auto lid = machine->add<LidIsSetDown>();
  lid->lid = machine->child(FruitJuicer::kLid);
  lid->onJug = f.lidOn.xy();
  const float scale = machine->scale().x;
  lid->rests = Vec3{kLidLies.x, kLidLies.y, 0};
  lid->shown = sprite(kStage, art::kitchen::jugLid,
                      {.name = "lidSetDown", .scale = scale, .order = props::kApplianceOrder, .hidden = true});
  // In the lid's own space, which is the machine's.
  constexpr Vec2 kUnder{-1.05F, -0.25F};  // of its foot, from the lid's hinge
  constexpr float kWide = 1.7F;
  lid->shade = sprite(lid->shown, art::kitchen::shadow,
                      {.at = kUnder,
                       .scale = {kWide / sizeOf(art::kitchen::shadow).x, 0.6F},
                       .alpha = 0.8F,
                       .lift = -1,
                       .hidden = true});
  const auto stays = machine->add<PiecesStayInTheJug>();
  const Obj cut = f.Fruit[FruitJuicer::round()];
  for (int i = 0; i < FruitJuicer::kPieces; ++i) stays->add(cut->child(i));
}

}  // namespace scenes::cake_making
