/*
 * Builds a rack of cream tools and hands the level each tool and its resting place. fillRack makes
 * the hanger and works out the row, and pipingTool assembles each tool as a child of it. The
 * level's callbacks run on the way: hears gets the nozzle before the stream is aimed with it, and
 * pressable gets the finished tool last, so what it returns is what goes into the list.
 */
#include "scenes/props/racks.h"

#include <string>

#include "game/frame/heart_beat.h"
#include "scenes/props/counter.h"
#include "scenes/props/streams.h"

namespace scenes::props {
namespace {

constexpr int kRackOrder = 43;  // in front of the tools that it holds
constexpr float kToolSpacing = 1.63F;
// A tool is held close to its tip, so that the target under the finger is the one that gets the cream.
constexpr Vec2 kTip{0, -0.35F};
constexpr Vec2 kPicture{0, 0.55F};

Obj pipingTool(Obj parent, const Rack& rack, int number, Vec3 at, const List<Obj>& targets, const RackMakers& makers) {
  const Obj tool = group(parent, {.name = std::to_string(number), .tag = rack.tag, .at = at, .order = kRackOrder - 2});
  // The number indexes both the pictures and the colours, so the rack needs at least as many
  // colours as tools.
  const auto flow = stream(tool, kTip, {Flow::cream, rack.colors[number], 0.8F});
  sprite(tool, rack.tools[number], {.at = kPicture});
  while (tool->childCount() < rack.nozzleChild) group(tool);
  // The empty groups above fill the child indexes up to nozzleChild. That index must be at least
  // 2, since the stream and the picture already take 0 and 1.
  const Obj nozzle = group(tool, {.name = rack.nozzle, .at = kTip});
  box(nozzle, {0.01F, 0.01F}, {}, Starts::off);
  makers.hears(nozzle);
  aim(flow, {.targets = targets, .at = {0, rack.landing}, .clearance = 0.8F, .needsContact = true, .nozzle = nozzle});

  box(tool, {kToolSpacing, 4}, {0, 1.4F}, Starts::off);
  tool->add<Body>();
  const auto beat = tool->add<HeartBeatAnimationEffect>();
  beat->intensity = 1.06F;
  beat->animSpeed = 0.7F;
  beat->setEnabled(false);
  return makers.pressable(tool);
}

}  // namespace

Obj fillRack(const Rack& rack, const List<Obj>& targets, List<Obj>& tools, List<Vec3>& rests,
             const RackMakers& makers) {
  const Obj hanger = group(kStage, {.name = rack.name, .at = {rack.x, kParked}});
  sprite(hanger, rack.picture, {.at = rack.middle, .order = kRackOrder});
  for (int i = 0; i < rack.tools.count(); ++i) {
    // Spreads the row evenly about the middle: 3 tools give -1, 0 and 1, and 4 give -1.5, -0.5,
    // 0.5 and 1.5, each then multiplied by the spacing.
    const float fromMiddle = static_cast<float>(2 * i + 1 - rack.tools.count()) / 2;
    rests.push_back({rack.middle.x + fromMiddle * kToolSpacing, rack.toolsY});
    tools.push_back(pipingTool(hanger, rack, i, rests.back(), targets, makers));
  }
  return hanger;
}

}  // namespace scenes::props
