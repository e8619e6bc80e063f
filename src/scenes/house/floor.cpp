// The floor, with its puddles, its heaps of dust and the cobwebs above it, and the three tools that clean them.
#include <array>
#include <string>

#include "art/house.h"
#include "scenes/house/house.h"

namespace scenes::house {
namespace {

constexpr int kSpotOrder = 12;
constexpr int kToolOrder = 55;

// Where each tool is kept between its spots: leaning on the wall right of the shelf, its foot on the floor by the
// skirting, so that a tool let go anywhere goes home by a way clear of the shelf and its things. The mop and the broom
// share the place under the window, the duster stands past it, tipped against the wall.
struct ToolHome {
  Vec2 at;  // the parent's place, in which the tool's rest is given
  float lean;
};
constexpr std::array<ToolHome, 3> kHomes{{{{2.24F, -0.46F}, 0}, {{2.24F, -0.46F}, 0}, {{5.02F, 0.84F}, -8}}};

}  // namespace

void layOutFloor(level2k& level) {
  FloorCleaning& floor = level.floor;
  struct Spot {
    Picture picture;
    std::array<Vec2, FloorCleaning::kSpots> at;
    Vec2 box;
    Color puff;
  };
  const std::array<Spot, 3> spots{{
      {art::house::puddle, {{{3.95F, -2.95F}, {7.35F, -2.95F}, {5.65F, -3.95F}}}, {2, 0.9F}, rgb(0xbfe8ff)},
      {art::house::dustHeap, {{{5.65F, -2.95F}, {3.95F, -3.95F}, {7.35F, -3.95F}}}, {2, 0.9F}, rgb(0xcfc1b6)},
      {art::house::cobweb, {{{-0.4F, 3.4F}, {3.5F, 3.3F}, {7.3F, 2.5F}}}, {1.5F, 1.5F}, rgb(0xe6e0ee)},
  }};
  const std::array<List<Obj>*, 3> lists{&floor.waterFloor, &floor.dustFloor, &floor.spider};
  const std::array<List<Ref<ParticleSystem>>*, 3> puffLists{&floor.bubbles, &floor.dustParticle, &floor.spiderParticle};
  for (int kind = 0; kind < 3; ++kind) {
    const Spot& spot = spots.at(kind);
    for (int i = 0; i < FloorCleaning::kSpots; ++i) {
      const Obj made = sprite(kStage, spot.picture,
                              {.name = std::string(FloorCleaning::kTools.at(kind).spotTag) + "_" + std::to_string(i),
                               .tag = FloorCleaning::kTools.at(kind).spotTag,
                               .at = spot.at.at(i),
                               .scale = kind == 2 ? 0.8F : 1,
                               .order = kSpotOrder});
      box(made, spot.box, {}, Starts::off);
      lists.at(kind)->push_back(made);
      puffLists.at(kind)->push_back(puffs(kStage, spot.puff, spot.at.at(i), spot.box.x * 0.8F));
    }
  }
  struct ToolLook {
    Picture picture;
    Vec2 tip;
    Vec2 tipBox;
  };
  const std::array<ToolLook, 3> looks{{{art::house::mop, {-0.5F, -1.1F}, {0.95F, 0.5F}},
                                       {art::house::broom, {-0.45F, -1.2F}, {1, 0.45F}},
                                       {art::house::duster, {0, 0.45F}, {0.9F, 0.8F}}}};
  const std::array<Obj*, 3> fields{&floor.wiper, &floor.brushDust, &floor.brushSpider};
  for (int kind = 0; kind < 3; ++kind) {
    const FloorCleaning::ToolRow& row = FloorCleaning::kTools.at(kind);
    const ToolLook& look = looks.at(kind);
    const Vec3 rest = FloorCleaning::kPlaces.rest.at(kind);
    const Obj home = group(kStage, {.name = std::string("home_") + row.name, .at = kHomes.at(kind).at});
    const Obj tool = sprite(home, look.picture,
                            {.name = row.name,
                             .at = {rest.x, rest.y + kParked},
                             .scale = 0.9F,
                             .angle = kHomes.at(kind).lean,
                             .order = kToolOrder});
    const Obj tip = group(tool, {.name = row.tip, .at = look.tip});
    box(tip, look.tipBox, {}, Starts::off);
    tip->add<level2kCollider>();
    boxAround(tool, Starts::off);
    // The tip must be the tool's first child.
    tip->setSiblingIndex(0);
    *fields.at(kind) = pressable(tool, {});
    tool->add<Body>();
  }
}

}  // namespace scenes::house
