// The rack of syringes, one for each juice, and the rack of frosting cones.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "art/cupcake.h"
#include "game/frame/heart_beat.h"
#include "scenes/props/counter.h"
#include "scenes/props/hand.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/cupcake/cupcake.h"

namespace scenes::cupcake {
namespace {

// The colours of the pictures' variants.
constexpr std::array kFillings{rgb(0xff7f98), rgb(0xffb954), rgb(0xa5e26a), rgb(0xc58af0)};
constexpr std::array kFrostings{rgb(0xffb0d0), rgb(0x9c6540), rgb(0xfff3cc), rgb(0xa6ecca), rgb(0xaadaff)};

constexpr int kRackOrder = 43;  // in front of the tools that it holds
constexpr float kToolSpacing = 1.63F;
// A tool is held close to its tip, so that the cupcake under the finger is the one that gets the cream.
constexpr Vec2 kTip{0, -0.35F};
constexpr Vec2 kPicture{0, 0.55F};

class FinishedCream final : public Component {
 public:
  List<Obj> layers;
  List<Sprite> creams;
  List<Sprite> looks;

  void onStart() override { finished_.resize(layers.size()); }

  void onLateFrame() override {
    for (int i = 0; i < layers.count(); ++i) {
      const Sprite now = layers[i]->alpha() >= 1 ? layers[i]->sprite() : Sprite{};
      if (std::exchange(finished_[i], now) == now || !now) continue;
      object()->setSprite(looks[std::ranges::find(creams, now) - creams.begin()]);
    }
  }

 private:
  List<Sprite> finished_;
};

struct Rack {
  const char* name;
  Sprite picture;
  float x;
  Vec2 middle;   // of the picture
  float toolsY;  // of the tools' pivots
  List<Sprite> tools;
  List<Color> colors;
  const char* tag;
  const char* nozzle;
  int nozzleChild;
  float landing;  // how far above a cup's rim the cream ends
};

// Child 0 is the stream, and the nozzle is at the index where the level looks for it.
Obj pipingTool(Obj parent, const Rack& rack, int number, Vec3 at, const List<Obj>& cupcakes) {
  const Obj tool = group(parent, {.name = std::to_string(number), .tag = rack.tag, .at = at, .order = kRackOrder - 2});
  const auto stream = props::stream(tool, kTip, {props::Flow::cream, rack.colors[number], 0.8F});
  sprite(tool, rack.tools[number], {.at = kPicture});
  while (tool->childCount() < rack.nozzleChild) group(tool);
  const Obj nozzle = group(tool, {.name = rack.nozzle, .at = kTip});
  box(nozzle, {0.01F, 0.01F}, {}, Starts::off);
  nozzle->add<level2Collider>();
  props::aim(stream,
             {.targets = cupcakes, .at = {0, rack.landing}, .clearance = 0.8F, .needsContact = true, .nozzle = nozzle});

  box(tool, {kToolSpacing, 4}, {0, 1.4F}, Starts::off);
  tool->add<Body>();
  const auto beat = tool->add<HeartBeatAnimationEffect>();
  beat->intensity = 1.06F;
  beat->animSpeed = 0.7F;
  beat->setEnabled(false);
  return pressable(tool);
}

Obj fillRack(const Rack& rack, const List<Obj>& cupcakes, List<Obj>& tools, List<Vec3>& rests) {
  const Obj hanger = group(kStage, {.name = rack.name, .at = {rack.x, props::kParked}});
  sprite(hanger, rack.picture, {.at = rack.middle, .order = kRackOrder});
  for (int i = 0; i < rack.tools.count(); ++i) {
    const float fromMiddle = static_cast<float>(2 * i + 1 - rack.tools.count()) / 2;
    rests.push_back({rack.middle.x + fromMiddle * kToolSpacing, rack.toolsY});
    tools.push_back(pipingTool(hanger, rack, i, rests.back(), cupcakes));
  }
  return hanger;
}

// Over the tray, which stands in the tick's usual place.
Obj tick(Obj hud, std::string name, Callback onClick) {
  const Obj button = props::tickButton(hud, std::move(name), std::move(onClick))->object();
  button->setLocalPosition({540, 140});
  return button;
}

// A nozzle starts a layer afresh the moment it is over it. With a copy beneath, a finished cupcake keeps its cream
// when a tool is only carried across it.
void keepFinishedCream(Obj place, int child, const List<Sprite>& creams, int lift) {
  showFinishedCream(sprite(place, {}, {.name = "finishedCream", .lift = lift}), {place->child(child)}, creams, creams);
}

}  // namespace

void showFinishedCream(Obj picture, List<Obj> layers, List<Sprite> creams, List<Sprite> looks) {
  const auto finished = picture->add<FinishedCream>();
  finished->layers = std::move(layers);
  finished->creams = std::move(creams);
  finished->looks = std::move(looks);
}

void layOutCream(Ref<level2> level, const props::Kitchen& kitchen) {
  level->creamBowl = level->CupsT;
  for (const Obj place : level->creamBowl) {
    keepFinishedCream(place, level2::kFilling, art::cupcake::cupCream, 0);
    keepFinishedCream(place, level2::kFrosting, art::cupcake::cupFrosting, 1);
  }
  props::handClip(level->handIndi, "handiNidsmallBowls", {{2.3F, -0.4F}, {4.06F, -0.4F}, {5.8F, -0.4F}});

  level->hanger = fillRack({.name = "hanger",
                            .picture = art::cupcake::syringeRack,
                            .x = -5.83F,
                            .middle = {1.2F, -0.15F},
                            .toolsY = -1,
                            .tools = art::cupcake::syringe,
                            .colors = kFillings,
                            .tag = level2::kSyringeTag,
                            .nozzle = "injectionCollider",
                            .nozzleChild = level2::kSyringeNozzleChild,
                            .landing = 0.45F},
                           level->creamBowl, level->creams, level->creamPos);
  level->creamSprite = art::cupcake::cupCream;
  level->tickBtn3 = tick(kitchen.hud, "tickBtn3", callback(level, &level2::tickPress3));

  level->hangerCone = fillRack({.name = "hangerCone",
                                .picture = art::cupcake::coneRack,
                                .x = -4.59F,
                                .middle = {0.3F, -1.05F},
                                .toolsY = -1.7F,
                                .tools = art::cupcake::cone,
                                .colors = kFrostings,
                                .tag = level2::kConeTag,
                                .nozzle = "coneCollider",
                                .nozzleChild = level2::kConeNozzleChild,
                                .landing = 1.2F},
                               level->creamBowl, level->cones, level->conePos);
  level->coneSprites = art::cupcake::cupFrosting;
  level->tickBtn4 = tick(kitchen.hud, "tickBtn4", callback(level, &level2::tickPressCone));
}

}  // namespace scenes::cupcake
