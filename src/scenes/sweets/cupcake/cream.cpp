// The rack of syringes, one for each juice, and the rack of frosting cones.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "art/cupcake.h"
#include "game/frame/heart_beat.h"
#include "scenes/props/counter.h"
#include "scenes/props/hand.h"
#include "scenes/props/racks.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/cupcake/cupcake.h"
#include "scenes/sweets/syringe_rack.h"

namespace scenes::cupcake {
namespace {

// The colours of the pictures' variants.
constexpr std::array kFillings{rgb(0xff7f98), rgb(0xffb954), rgb(0xa5e26a), rgb(0xc58af0)};
constexpr std::array kFrostings{rgb(0xffb0d0), rgb(0x9c6540), rgb(0xfff3cc), rgb(0xa6ecca), rgb(0xaadaff)};

// Both racks are built with these makers, so a syringe and a cone are pressed in the same way and
// their nozzles carry the same collider.
const props::RackMakers kMakers{.pressable = [](Obj tool) { return pressable(tool); },
                                .hears = [](Obj nozzle) { nozzle->add<level2Collider>(); }};

// Each frame compares what every layer has finished with what it had finished the frame before,
// and changes the picture only when a new cream is complete. When a layer reaches alpha 1 with
// creams[2], the picture takes looks[2]; when that layer is started afresh, its entry empties but
// the picture stays as it was.
class FinishedCream final : public Component {
 public:
  List<Obj> layers;
  // This list and looks run in parallel: the index of a cream is the index of its look.
  List<Sprite> creams;
  List<Sprite> looks;

  void onStart() override { finished_.resize(layers.size()); }

  void onLateFrame() override {
    for (int i = 0; i < layers.count(); ++i) {
      const Sprite now = layers[i]->alpha() >= 1 ? layers[i]->sprite() : Sprite{};
      // The exchange stores the new state before either test, so a restart is remembered even
      // though it changes nothing on screen, and finishing the same colour again counts as new. If
      // two layers finish in one frame, the later one in the list wins.
      if (std::exchange(finished_[i], now) == now || !now) continue;
      // Relies on the finished sprite being one of creams, as otherwise the search yields an index
      // past the last of them.
      object()->setSprite(looks[std::ranges::find(creams, now) - creams.begin()]);
    }
  }

 private:
  List<Sprite> finished_;
};

// Over the tray, which stands in the tick's usual place.
Obj tick(Obj hud, std::string name, Callback onClick) {
  const Obj button = props::tickButton(hud, std::move(name), std::move(onClick))->object();
  button->setLocalPosition({540, 140});
  return button;
}

// A nozzle starts a layer afresh the moment it is over it. With a copy beneath, a finished cupcake keeps its cream
// when a tool is only carried across it.
void keepFinishedCream(Obj place, int child, const List<Sprite>& creams, int lift) {
  // The creams serve as their own looks here, so the copy shows the very picture that was
  // finished.
  showFinishedCream(sprite(place, {}, {.name = "finishedCream", .lift = lift}), {place->child(child)}, creams, creams);
}

}  // namespace

void showFinishedCream(Obj picture, List<Obj> layers, List<Sprite> creams, List<Sprite> looks) {
  // The lists must be in place before onStart runs, because it sizes finished_ from layers.
  const auto finished = picture->add<FinishedCream>();
  finished->layers = std::move(layers);
  finished->creams = std::move(creams);
  finished->looks = std::move(looks);
}

void layOutCream(Ref<level2> level, const props::Kitchen& kitchen) {
  // layOutCups has to run first, as it fills CupsT.
  level->syringes.creamBowl = level->CupsT;
  for (const Obj place : level->syringes.creamBowl) {
    // The lifts put each copy one below its own live layer, which placeOnTray sets at 1 and 2. The
    // copies are added after the children made there, so kFilling, kFrosting and kBakedTop still
    // point at the right ones.
    keepFinishedCream(place, level2::kFilling, art::cupcake::cupCream, 0);
    keepFinishedCream(place, level2::kFrosting, art::cupcake::cupFrosting, 1);
  }
  props::handClip(level->handIndi, "handiNidsmallBowls", {{2.3F, -0.4F}, {4.06F, -0.4F}, {5.8F, -0.4F}});

  level->syringes.hanger = fillSyringeRack(level->syringes, kFillings, 0.45F, kMakers);
  // The same list that keepFinishedCream was given; the serving stage also searches it to match a
  // finished filling to the big cupcake's.
  level->syringes.creamSprite = art::cupcake::cupCream;
  level->syringes.tickBtn3 = tick(kitchen.hud, "tickBtn3", [level] { level->syringes.tickPress3(); });

  level->syringes.hangerCone =
      props::fillRack({.name = "hangerCone",
                       .picture = art::cupcake::coneRack,
                       .x = SyringeStage::kCupcakeRacks.cones.x,
                       .middle = {0.3F, -1.05F},
                       .toolsY = -1.7F,
                       .tools = art::cupcake::cone,
                       .colors = kFrostings,
                       .tag = SyringeStage::kConeTag,
                       .nozzle = "coneCollider",
                       .nozzleChild = SyringeStage::kConeNozzleChild,
                       .landing = 0.0F},
                      level->syringes.creamBowl, level->syringes.cones, level->syringes.conePos, kMakers);
  level->syringes.coneSprites = art::cupcake::cupFrosting;
  level->syringes.tickBtn4 = tick(kitchen.hud, "tickBtn4", [level] { level->syringes.tickPressCone(); });
}

}  // namespace scenes::cupcake
