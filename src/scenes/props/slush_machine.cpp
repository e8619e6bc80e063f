/*
 * Lays out the slush machine and ties it to the stage that fills the glass. slushMachine makes a
 * tank, tap, spot and stream for each colour, and connect hands the last three to the stage as
 * lists that share the colour index. The hints move the hand over the same columns, and they learn
 * from the taps' RotateHelper which of them have poured. A small component on the cabinet blanks
 * the cubby of the glass in use.
 */
#include "scenes/props/slush_machine.h"

#include <memory>
#include <optional>
#include <vector>

#include "art/slush.h"
#include "game/frame/motion_helpers.h"
#include "scenes/props/cue.h"
#include "scenes/props/hand.h"
#include "scenes/props/streams.h"
#include "sound/fx.h"

namespace scenes::props {
namespace {

// On the machine's picture, from the middle of its foot.
constexpr std::array<float, kSlushColours> kColumns{2.77F, 0.92F, -0.92F, -2.77F};
constexpr float kTankHeight = 5.66F;
constexpr float kTapHeight = 4.02F;
constexpr float kNozzleHeight = 3.02F;

Obj tap(Obj body, int colour, const SlushTaps& taps) {
  constexpr float kTurn = -108;
  const Pose pose{.name = std::to_string(colour),
                  .tag = taps.tag,
                  .at = {kColumns[colour], kTapHeight},
                  .angle = taps.restAngle,
                  .lift = 1};
  // With a rest angle, the turning object is a group and the picture inside is turned back by as
  // much. At a rest of 90 the group opens from 90 to -18, while the picture goes from 0 to -108,
  // just as it does with no rest angle.
  Obj knob;
  if (taps.restAngle == 0) {
    knob = sprite(body, art::slush::tap[colour], pose);
  } else {
    knob = group(body, pose);
    sprite(knob, art::slush::tap[colour], {.angle = -taps.restAngle});
  }
  box(knob, {1.8F, 1.8F}, {}, Starts::off);
  const auto turn = knob->add<RotateHelper>();
  // Kept off so that the tap stays closed until something enables it. hintAtTapsLeft reads the
  // enabled state as a sign that the tap pours.
  turn->setEnabled(false);
  turn->FinalScale = {0, 0, taps.restAngle + kTurn};
  turn->easeType = Ease::easeOutBack;
  turn->time = 0.4F;
  return taps.handled(knob);
}

class ChosenLeavesItsCubby final : public Component {
 public:
  std::string tag;
  Ref<SlushGlass> stage;

  // Sets every tagged glass anew each frame, so a glass that is no longer current gets its picture
  // back without being told. Only the Graphic is switched, which leaves the glass itself active,
  // and children with another tag are left alone.
  void onLateFrame() override {
    const Obj current = stage->CurrentGlass;
    for (const Obj& glass : object()->children()) {
      if (glass->tag != tag) continue;
      if (current && current->shown() && current->name == glass->name) {
        glass->disable<Graphic>();
      } else {
        glass->enable<Graphic>();
      }
    }
  }
};

}  // namespace

void chosenLeavesItsCubby(Obj cabinet, const std::string& tag, SlushGlass& stage) {
  const Ref<ChosenLeavesItsCubby> watch = cabinet->add<ChosenLeavesItsCubby>();
  watch->tag = tag;
  watch->stage = Ref(&stage);
}

// Each pass adds one entry to every list of the result, so one index means the same colour in all
// of them.
SlushMachine slushMachine(Obj parent, Sprite shell, const SlushTaps& taps, const Pose& pose) {
  const Obj body = sprite(parent, shell, pose);
  // Set after the sprite is made, so it overrides an order given in the pose.
  body->setOrder(kSlushMachineOrder);
  SlushMachine made;
  for (int colour = 0; colour < kSlushColours; ++colour) {
    const float x = kColumns[colour];
    const Obj tank = sprite(body, art::slush::tankBack[colour],
                            {.name = log::join("tank", colour), .tag = taps.tankTag, .at = {x, kTankHeight}});
    made.tanks.push_back(tank);
    made.slush.push_back(sprite(tank, art::slush::tankSlush[colour]));
    sprite(tank, art::slush::tankFront[colour]);
    box(tank, {3.4F, 3}, {0, 0.3F}, Starts::off);

    made.taps.push_back(tap(body, colour, taps));
    made.spots.push_back(group(body, {.name = "spot", .at = {x, kSpotHeight}}));
    const Obj nozzle = group(body, {.name = "nozzle", .at = {x, kNozzleHeight}, .order = kSlushGlassOrder + 1});
    made.streams.push_back(stream(nozzle, {}, {Flow::liquid, kSlushTints[colour], 0.8F}));
    // A stream has only the spot under its own tap as a target, and so cannot pour into a
    // neighbour's glass.
    aim(made.streams.back(), {.targets = {made.spots.back()}, .at = {0, -0.45F}, .clearance = 0});
  }
  return made;
}

void hintAtTaps(Obj hand, std::string clip, Vec2 foot, float size) {
  std::vector<Vec2> taps;
  // The columns run from right to left, so each one goes in at the front to make the tour run from
  // left to right. With the foot at the origin and a size of 0.5, the first stop is at (-1.385,
  // 2.01).
  for (const float x : kColumns) taps.insert(taps.begin(), foot + Vec2{x, kTapHeight} * size);
  handClip(hand, std::move(clip), taps);
}

void hintAtTapsLeft(Obj hand, const std::string& clip, Vec2 foot, float size, const List<Obj>& taps) {
  hintAtTaps(hand, clip, foot, size);
  // Shared, because the cues and the overruling function below go on using the flags after this
  // function has returned. Nothing here clears a flag, so a tap that has poured once counts as
  // done from then on.
  const auto poured = std::make_shared<std::vector<bool>>(taps.count(), false);
  // A tap turns while it pours, with the hand out of the way.
  for (int colour = 0; colour < taps.count(); ++colour) {
    const Obj tap = taps[colour];
    cue(
        tap, [tap] { return tap->get<RotateHelper>()->enabled(); }, [poured, colour] { (*poured)[colour] = true; });
  }
  overruleClip(hand, [hand, taps, poured]() -> std::optional<Vec2> {
    bool any = false;
    bool open = false;  // the taps take presses only while the glass is being filled
    for (int colour = 0; colour < taps.count(); ++colour) {
      any = any || (*poured)[colour];
      open = open || taps[colour]->get<Shape>()->enabled();
    }
    // Without a place the clip keeps the hand, so the full tour plays until the first pour, and
    // nothing is overruled while the taps are closed or the hand is hidden.
    if (!any || !open || !hand->shown()) return std::nullopt;
    // The taps stand from right to left.
    for (int colour = taps.count() - 1; colour >= 0; --colour) {
      // Counting down starts at the leftmost tap. If taps 3 and 1 have poured, the hand holds at
      // 2, and at 0 once that has poured too.
      if (!(*poured)[colour]) {
        hand->get<Animation>()->stop();  // its tour would take it back to the first tap
        return taps[colour]->position().xy();
      }
    }
    return std::nullopt;
  });
}

// The three lists must come from one machine, since the stage gets them side by side with the same
// order of colours. The sound is made on the stage's object, not on the machine.
void connect(SlushGlass& stage, const SlushMachine& machine) {
  stage.SlushButtons = machine.taps;
  stage.Glasses = machine.spots;
  stage.slusheParticles = machine.streams;
  stage.waterSound = loopingAudio(stage.object(), sound::fx::tapFlow);
}

// The templates hang in a hidden group, so they are not seen themselves. layerSets() gives
// pointers to the stage's own fields, and writing through them stores each layer there; glass must
// be a valid index into those sets.
void layerTemplates(SlushGlass& stage, int glass, const std::array<Picture, kSlushColours>& pictures) {
  const Obj store = group(stage.object(), {.name = "layerTemplates", .hidden = true});
  for (int colour = 0; colour < kSlushColours; ++colour) {
    const Obj layer = image(store, pictures[colour], {.size = sizeOf(pictures[colour])});
    // Filling from the bottom makes a partly filled layer show its lower part first.
    layer->get<Image>()->fillFrom = Image::FillFrom::bottom;
    *stage.layerSets()[glass][colour] = layer;
  }
}

}  // namespace scenes::props
