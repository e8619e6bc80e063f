// The floor, with its puddles, its heaps of dust and the cobwebs above it, and the three tools that clean them.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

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
constexpr float kClean = 0.01F;      // a spot this faint is clean
constexpr float kLeavingSpeed = 32;  // world units a second: gone from view within a third of a second

// Once the last of its spots is clean, the tool goes straight down to where the tool is put away, quickly,
// so that it is seen leaving and never stands across the bottom edge on its way.
class LeavesWhenDone final : public Component {
 public:
  std::vector<Obj> spots;
  Vec3 gone;  // in the tool's parent's space

  void onLateFrame() override {
    const Obj self = object();
    // A cleaned spot fades out and may then be hidden. Only spots once seen dirty count as cleaned.
    const auto dirty = [](Obj spot) { return spot->shown() && spot->alpha() >= kClean; };
    dirtySeen_ = dirtySeen_ || std::ranges::all_of(spots, dirty);
    const bool done = dirtySeen_ && std::ranges::none_of(spots, dirty);
    const auto tool = self->get<level2kDragTool>();
    if (!done || (tool && tool->isHeld())) return;
    const Vec3 at = self->position();
    const Vec3 goneAt = self->parent()->position() + gone;
    if (!started_) {
      seen_ = at;
      started_ = true;
    }
    seen_ = moveTowards(seen_, goneAt, kLeavingSpeed * world().frameTime());
    // Never behind the tool itself, should it go faster. Its tween sets it where the tween is each frame, so the tool
    // is shown ahead of it, and both end at the same place.
    if (at.y < seen_.y) seen_ = at;
    self->setPosition(seen_);
  }

 private:
  Vec3 seen_;
  bool started_ = false;
  bool dirtySeen_ = false;
};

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
    const auto leaves = tool->add<LeavesWhenDone>();
    for (const Obj spot : *lists.at(kind)) leaves->spots.push_back(spot);
    leaves->gone = FloorCleaning::kPlaces.gone.at(kind);
  }
}

}  // namespace scenes::house
