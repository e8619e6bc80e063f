// The racks of syringes and of cones, and the bowls that their cream fills.
#include "scenes/props/racks.h"

#include <algorithm>

#include "art/cupcake.h"
#include "art/doll_cake.h"
#include "scenes/props/bowls.h"
#include "scenes/props/hand.h"
#include "scenes/sweets/cake_steps/cake_steps.h"
#include "scenes/sweets/syringe_rack.h"

namespace scenes::cake {
namespace {

// A tool let go on its way back to the rack passes in front of the others there, and takes its place among them once
// it is home: it never seems to land behind its neighbours. With a `hop`, its picture rises over the rack on the way
// and drops into its own slot at the end, so that on its way it never seems to stand in another tool's slot.
class ComesHomeInFront final : public Component {
 public:
  Vec3 rest;
  float hop = 0;
  void onLateFrame() override {
    const float away = (object()->localPosition() - rest).length();
    const bool home = away < kHome;
    if (!home && !raised_ && object()->order() < kInFront) {
      raised_ = true;
      below_ = object()->order();
      object()->setOrder(kInFront);
      from_ = away;
    } else if (home && raised_) {
      raised_ = false;
      if (object()->order() == kInFront) object()->setOrder(below_);
    } else if (raised_ && object()->order() != kInFront) {
      raised_ = false;  // picked up again, or put down by the level
    }
    lift(raised_ && from_ > 0 ? hop * std::min(1.0F, kSteep * std::min(away, from_ - away) / from_) : 0);
  }

 private:
  void lift(float by) const {
    if (hop <= 0) return;
    object()->child(kPictureChild)->flourish.position = {0, std::max(0.0F, by)};
  }
  static constexpr int kPictureChild = 1;  // after the stream
  static constexpr float kSteep = 4;       // of the way, a quarter rises and a quarter drops
  float from_ = 0;
  static constexpr float kHome = 0.05F;
  static constexpr int kInFront = 55;  // over the rack's tools, under a tool in the hand
  bool raised_ = false;
  int below_ = 0;
};

// A bowl keeps the cream it was filled with while another tool passes over it or starts to fill it again: the bowl's
// other layer, which its tools never fill, shows the kept cream until the new one is all in.
class KeepsItsCream final : public Component {
 public:
  int layer = 0;
  int keeper = 1;
  void onLateFrame() override {
    const Obj filled = object()->child(layer);
    const Obj kept = object()->child(keeper);
    if (filled->alpha() >= 1) {
      kept_ = filled->sprite();
      kept->setAlpha(0);
    } else if (kept_) {
      kept->setSprite(kept_);
      kept->setAlpha(1);
    }
  }

 private:
  Sprite kept_;
};

void keepTheirCream(const List<Obj>& bowls, int layer) {
  for (const Obj bowl : bowls) {
    const auto keeps = bowl->add<KeepsItsCream>();
    keeps->layer = layer;
    keeps->keeper = 1 - layer;
  }
}

void comeHomeInFront(const List<Obj>& tools, const List<Vec3>& rests, float hop = 0) {
  for (int i = 0; i < tools.count(); ++i) {
    const auto comes = tools[i]->add<ComesHomeInFront>();
    comes->rest = rests[i];
    comes->hop = hop;
  }
}

}  // namespace

void layOutConeRack(SyringeStage& syringes, const Kit& kit, float hop) {
  const props::RackMakers makers{.pressable = kit.pressable, .hears = kit.hears};
  syringes.hangerCone =
      props::fillRack({.name = "hangerCone",
                       .picture = art::cupcake::coneRack,
                       .x = SyringeStage::kCupcakeRacks.cones.x,
                       .middle = {0.3F, -1.05F},
                       .toolsY = -1.7F,
                       .tools = art::cupcake::cone,
                       .colors = {rgb(0xffb0d0), rgb(0x9c6540), rgb(0xfff3cc), rgb(0xa6ecca), rgb(0xaadaff)},
                       .tag = SyringeStage::kConeTag,
                       .nozzle = "coneCollider",
                       .nozzleChild = SyringeStage::kConeNozzleChild,
                       .landing = 0.3F},
                      syringes.creamBowl, syringes.cones, syringes.conePos, makers);
  comeHomeInFront(syringes.cones, syringes.conePos, hop);
}

void giveEachConeItsSlot(SyringeStage& syringes, const ConeSlots& slots) {
  syringes.hangerCone->child(0)->setScale({slots.rackLonger, 1, 1});
  const int cones = syringes.cones.count();
  for (int i = 0; i < cones; ++i) {
    const float fromMiddle = static_cast<float>((2 * i) + 1 - cones) / 2;
    Vec3& rest = syringes.conePos[i];
    rest.x = slots.middle + (fromMiddle * slots.apart);
    const Obj cone = syringes.cones[i];
    cone->setLocalPosition(rest);
    cone->setScale(slots.coneSize);
    cone->get<ComesHomeInFront>()->rest = rest;
  }
}

constexpr std::array kConeBowls{0.75F, 2.65F};
// The racks' ticks stand on the wall over the tin at the counter's end, clear of the bowls.
constexpr Vec3 kTickOverTheTin{520, 40};

void layOutCones(Ref<CakeLevel> level, const Kit& kit, const props::Kitchen& kitchen) {
  const Obj bowls = group(kStage, {.name = "creamBowls", .at = {0, -1.55F}});
  // Clear of the rack's last cone, which would hide the first bowl.
  for (const float x : kConeBowls) {
    level->syringes.creamBowl.push_back(
        props::glassBowlOfCreams(bowls, art::doll_cake::bowlCream[0], art::doll_cake::bowlCream[0],
                                 {.name = "creamBowl", .tag = SyringeStage::kBowlTag, .at = {x, 0}, .scale = 0.55F}));
  }
  // A cone on its way home hops over the rack, clear of the cones in the slots it passes.
  constexpr float kHopOverTheRack = 2.8F;
  layOutConeRack(level->syringes, kit, kHopOverTheRack);
  keepTheirCream(level->syringes.creamBowl, SyringeStage::kConeCreamLayer);
  // The bowls come and go with the rack.
  bowls->setParent(level->syringes.hangerCone);
  bowls->setLocalPosition({-SyringeStage::kCupcakeRacks.cones.x, -0.9F});
  level->syringes.coneSprites = art::doll_cake::bowlCream;
  level->syringes.tickBtn4 =
      props::tickButton(kitchen.hud, "tickBtn4", [level] { level->syringes.tickPressCone(); })->object();
  level->syringes.tickBtn4->setLocalPosition(kTickOverTheTin);
  props::handClip(level->handIndi, "handiNidsmallBowls", {{kConeBowls[0], -0.9F}, {kConeBowls[1], -0.9F}});
}

// Clear of the rack's legs, and of the tin at the counter's end.
constexpr std::array kSyringeBowls{-0.45F, 1.4F, 3.25F, 5.1F};

void layOutSyringes(Ref<CakeLevel> level, const Kit& kit, const props::Kitchen& kitchen) {
  const Obj bowls = group(kStage, {.name = "creamBowls"});
  for (const float x : kSyringeBowls) {
    level->syringes.creamBowl.push_back(
        props::glassBowlOfCreams(bowls, art::doll_cake::bowlCream[0], art::doll_cake::bowlCream[0],
                                 {.name = "creamBowl", .tag = SyringeStage::kBowlTag, .at = {x, 0}, .scale = 0.45F}));
  }
  const props::RackMakers makers{.pressable = kit.pressable, .hears = kit.hears};
  level->syringes.hanger =
      fillSyringeRack(level->syringes, {rgb(0xff7f98), rgb(0xffb954), rgb(0xa5e26a), rgb(0xc58af0)}, 0.3F, makers);
  comeHomeInFront(level->syringes.creams, level->syringes.creamPos);
  keepTheirCream(level->syringes.creamBowl, SyringeStage::kCreamLayer);
  bowls->setParent(level->syringes.hanger);
  bowls->setLocalPosition({-SyringeStage::kCupcakeRacks.syringes.x, -1.2F});
  level->syringes.creamSprite = {art::doll_cake::bowlCream[0], art::doll_cake::bowlCream[5],
                                 art::doll_cake::bowlCream[6], art::doll_cake::bowlCream[7]};
  level->syringes.tickBtn3 =
      props::tickButton(kitchen.hud, "tickBtn3", [level] { level->syringes.tickPress3(); })->object();
  props::handClip(level->handIndi, "handiNidsmallBowls",
                  {{kSyringeBowls[0], -2}, {kSyringeBowls[1], -2}, {kSyringeBowls[2], -2}, {kSyringeBowls[3], -2}});
  // Over the tin at the counter's end, clear of the bowls.
  level->syringes.tickBtn3->setLocalPosition(kTickOverTheTin);
}

}  // namespace scenes::cake
