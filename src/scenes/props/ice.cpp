/*
 * Each function here builds one prop as a small tree: a root sprite or group, its parts as
 * children, and a box shape that starts off. The order in which the children are made matters,
 * because the header names many of them by index, while `lift` sets what is drawn over what. Where
 * a function fixes its root's name or tag, it does so on a copy of the pose and replaces what the
 * caller gave. Parts that a step brings in later start hidden, transparent, small or with their
 * graphic off.
 */
#include "scenes/props/ice.h"

#include "art/drink.h"
#include "art/effects.h"
#include "art/ice.h"
#include "art/kitchen.h"
#include "scenes/props/counter.h"
#include "scenes/props/streams.h"

namespace scenes::props {
namespace {

// The pieces lie in a heap on the mould's floor.
constexpr std::array<Vec2, 3> kPieceRests{{{-0.18F, -0.45F}, {0.2F, -0.35F}, {0, -0.05F}}};
constexpr float kMouldFloor = -0.62F;
constexpr std::array<Vec2, 4> kCubeRests{{{-0.55F, -0.2F}, {0.5F, -0.25F}, {-0.1F, 0}, {0.2F, -0.45F}}};
constexpr std::array<float, 4> kCells{-1.14F, -0.38F, 0.38F, 1.14F};

// A cell's water grows from small to full, but what the jug meets stays the cell's own size, so that a cell half full
// never reaches into the next one and fills along with it.
class KeepsToItsCell final : public Component {
 public:
  // In the tray's units, whatever the water's scale is.
  Vec2 size;

  // The water's scale would stretch its box too, so the box is divided by it in each late frame:
  // 0.7 wide, it is about 2.33 in the water's own space at scale 0.3, and 0.7 at full size.
  void onLateFrame() override {
    const Vec2 scale = object()->scale().xy();
    // A scale of zero cannot be divided by, so the box then keeps the size that it last had.
    if (scale.x <= 0 || scale.y <= 0) return;
    object()->get<BoxShape>()->size = {size.x / scale.x, size.y / scale.y};
  }
};

}  // namespace

Obj mould(Obj parent, const std::array<Sprite, 3>& pieces, const Pose& pose) {
  Pose tagged = pose;
  tagged.tag = "Finish";
  const Obj cup = group(parent, ordered(tagged, kVesselOrder));
  for (int i = 0; i < 3; ++i) {
    // A piece starts `kPieceDrop` above its rest: piece0 rests at y -0.45 and so waits at 0.95.
    sprite(cup, pieces[i],
           {.name = log::join("piece", i),
            .at = kPieceRests[i] + Vec2{0, Mould::kPieceDrop},
            .scale = 0.36F,
            .lift = 1,
            .hidden = true});
  }
  const Obj colour = sprite(cup, art::ice::mouldColour[0], {.name = "colour", .alpha = 0, .lift = 3});
  // It hangs from the colour and not from the cup, so that the water made next is still child 4,
  // as `Mould::water` says.
  sprite(colour, art::ice::mouldColour[0], {.name = "settled", .alpha = 0, .lift = -1});
  const Obj water = sprite(cup, art::ice::mouldWater, {.name = "water", .at = {0, kMouldFloor}, .scale = 0, .lift = 2});
  // With its scale at 0 as well, the water shows only once a step has both enabled the graphic and
  // made it grow.
  water->disable<Graphic>();
  sprite(cup, art::ice::mouldFrozen, {.name = "frozen", .alpha = 0, .lift = 4});
  sprite(cup, art::ice::mouldBack, {.name = "back", .lift = -1});
  sprite(cup, art::ice::mouldFront, {.name = "front", .lift = kVesselDepth + 1});
  shadow(cup, -0.92F, 1.3F);
  box(cup, {1.3F, 1.9F}, {}, Starts::off);
  return cup;
}

Obj iceTrayToFill(Obj parent, const Pose& pose) {
  Pose named = pose;
  named.name = "trayIce";
  const Obj tray = sprite(parent, art::ice::trayGhost, ordered(named, kVesselOrder));
  for (int cell = 0; cell < 4; ++cell) {
    const Obj water = sprite(tray, art::ice::trayWater[0],
                             {.name = log::join("cell", cell),
                              .tag = "mask",
                              .at = {kCells[cell], -0.04F},
                              .scale = IceTray::kEmptyCell,
                              .lift = 1});
    water->disable<Graphic>();
    constexpr Vec2 kCell{0.7F, 0.8F};
    // Dividing by the starting scale gives the box its right size from the start, before
    // `KeepsToItsCell` has run.
    box(water, kCell / IceTray::kEmptyCell, {}, Starts::off);
    water->add<KeepsToItsCell>()->size = kCell;
  }
  box(tray, {3.3F, 1.3F}, {}, Starts::off);
  return tray;
}

// `style` picks the sprite directly, so it must be from 0 to `kTrayStyles` - 1.
Obj trayStyle(Obj parent, int style, const Pose& pose) {
  const Obj choice = sprite(parent, art::ice::tray[style], pose);
  box(choice, {3.3F, 1.3F}, {}, Starts::off);
  return choice;
}

Obj wrapper(Obj parent, Landing landing, const Pose& pose) {
  Pose named = pose;
  named.name = "wrapper";
  const Obj bag = sprite(parent, art::ice::wrapper, ordered(named, kToolOrder));
  for (int cube = 0; cube < 4; ++cube) {
    sprite(bag, art::ice::ice[0],
           {.name = log::join("cube", cube),
            .at = kCubeRests[cube] + Vec2{0, Wrapper::kCubeDrop},
            .scale = 0.8F,
            .lift = 1,
            .hidden = true});
  }
  sprite(bag, art::kitchen::iceCrushed, {.name = "crushed", .at = {0, -0.45F}, .scale = 0.95F, .alpha = 0, .lift = 2});
  sprite(bag, art::ice::wrapperFront, {.name = "front", .lift = 3});
  sprite(bag, art::ice::wrapperFlap, {.name = "flap", .at = {0, 0.95F}, .lift = 4});
  // The stream has to come straight after the flap: four cubes, the crushed ice, the front and the
  // flap take 0 to 6, and `Wrapper::spill` is 7.
  aim(stream(bag, {-1.2F, 0.4F}, {Flow::chunks, rgb(0xf2fbff)}), std::move(landing));
  shadow(bag, -1.2F, 2.4F);
  box(bag, {2.5F, 2.3F}, {}, Starts::off);
  return bag;
}

Obj iceScoop(Obj parent, const Pose& pose) {
  Pose named = pose;
  named.name = "spoonIce";
  const Obj scoop = sprite(parent, art::ice::spoon, ordered(named, kToolOrder));
  for (int lump = 0; lump < 3; ++lump) {
    // The lumps share one spot, so any that are shown without being moved lie exactly over one
    // another.
    sprite(scoop, art::ice::lump, {.name = log::join("lump", lump), .at = {-0.1F, 0.2F}, .lift = 1, .hidden = true});
  }
  box(scoop, {2.4F, 1.2F}, {0.4F, 0}, Starts::off);
  return scoop;
}

Crusher crusher(Obj parent, const Pose& pose) {
  Pose named = pose;
  named.name = "machine";
  const Obj machine = sprite(parent, art::ice::crusher, ordered(named, kApplianceOrder + 2));
  // The crank turns on the side of the body, clear of the bowl under its chute.
  const Obj handle = sprite(machine, art::ice::crusherHandle, {.name = "handle", .at = {1.42F, 1.15F}, .lift = 1});
  // The pose places the spout, so the box is centred above it and reaches from 0.1 below the spout
  // to 3.3 above.
  box(machine, {3, 3.4F}, {0, 1.6F}, Starts::off);
  // At 30 flakes a second that live about half a second, some 15 are in the air at once.
  const auto snow = particles(machine,
                              {.sprites = {art::effects::snowflake, art::effects::crystal},
                               .colors = {Color{}, rgb(0xd3efff)},
                               .rate = 30,
                               .loop = true,
                               .area = {0.5F, 0.1F},
                               .direction = -90,
                               .spread = 30,
                               .life = {0.4F, 0.6F},
                               .speed = {1.5F, 2.5F},
                               .gravity = 3,
                               .size = {0.3F, 0.6F},
                               .spin = {-180, 180}},
                              {.name = "snow", .at = {0, -0.2F}, .lift = 2});
  return {machine, handle, snow};
}

Obj stick(Obj parent, int kind, const Pose& pose) {
  const Obj made = sprite(parent, art::ice::stick[kind], pose);
  box(made, {0.9F, 2.4F}, {0, -0.6F}, Starts::off);
  return made;
}

Obj iceTray(Obj parent, const Pose& pose) {
  // Within this function the name hides the four cell places at the top of the file.
  constexpr int kCells = 6;
  const Obj tray = sprite(parent, art::drink::iceTray, ordered(pose, kToolOrder));
  for (int cell = 0; cell < kCells; ++cell) {
    // Two rows of three, 0.78 apart: cell 4 is in column 1 of the second row, at x 0 and y -0.3.
    // The lower row has the higher lift, so its cubes are drawn over those behind.
    const Vec2 at{-0.78F + 0.52F * static_cast<float>(cell % 3) * 1.5F, cell < 3 ? 0.14F : -0.3F};
    sprite(tray, art::drink::iceCube, {.name = log::join("cell", cell), .at = at, .scale = 0.9F, .lift = 1 + cell / 3});
  }
  box(tray, {3, 1.6F}, {}, Starts::off);
  return tray;
}

Obj iceBowl(Obj parent, Landing landing, const Pose& pose) {
  const Obj bowl = sprite(parent, art::drink::iceBowlBack, ordered(pose, kToolOrder));
  sprite(bowl, art::kitchen::iceCubes, {.name = "block", .at = {0, -0.45F}, .lift = 1, .hidden = true});
  sprite(bowl, art::kitchen::iceCrushed, {.name = "crushed", .at = {0.05F, -0.6F}, .lift = 1, .hidden = true});
  // Made before the front, so that the stream is child 2, where steps look for it.
  aim(stream(bowl, {-1.5F, 0.55F}, {Flow::chunks, rgb(0xf2fbff)}), std::move(landing));
  sprite(bowl, art::drink::iceBowlFront, {.name = "front", .lift = kVesselDepth});
  shadow(bowl, -1.05F, 3.2F);
  box(bowl, {3.2F, 2.4F}, {}, Starts::off);
  return bowl;
}

}  // namespace scenes::props
