// The slush machine, the cabinet of glasses, and the glasses that are filled under its taps.
#include "art/slush.h"
#include "art/ui.h"
#include "game/frame/extension_methods.h"
#include "game/frame/motion_helpers.h"
#include "scenes/props/counter.h"
#include "scenes/props/hand.h"
#include "scenes/props/item.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/slush/parts.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::slush {
namespace {

// Where the level puts the hanger for the glass, how it scales it, and where that is to leave the machine. The
// machine's foot is well above the hanger's pivot, so that the level's last stretch lifts all of it out of view.
constexpr Vec2 kHangerPlace = decoManager3::kHangerPlace.xy();
constexpr Vec2 kHangerScale{1.26F, 1.49F};
constexpr Vec2 kMachineFoot{-0.97F, -2.45F};
constexpr float kAbovePivot = 1;

constexpr Vec2 kCabinetPlace{6.35F, -0.15F};
constexpr float kServedScale = 0.82F;  // which the level gives the full glass
constexpr std::array kSlushPictures{art::slush::slushTumbler, art::slush::slushTulip, art::slush::slushGlobe,
                                    art::slush::slushBubbles, art::slush::slushBear,  art::slush::slushSweetheart};
constexpr int kGlasses = static_cast<int>(kSlushPictures.size());

// Shrinks what a small bowl holds as the tank that it is poured into fills.
class Drains final : public Component {
 public:
  Obj into;

  void onLateFrame() override {
    constexpr float kPoured = 0.9F;
    const float left = 1 - std::min(into->alpha() / kPoured, 1.0F);
    object()->setScale(left);
  }
};

// Children: 0 the back, 1 the layers, 2 the stamping area, 3 the front.
Obj glassToFill(Obj tray, int number) {
  // The stage shrinks the layers of glass 1, and their parent makes up for it.
  const float layerScale = number == 1 ? 1 / 0.9F : 1;
  const Obj glass =
      group(tray, {.name = std::to_string(number), .scale = props::kGlassUnderTap * kServedScale, .hidden = true});
  sprite(glass, art::slush::glassBack[number], {.name = "back", .lift = props::kGlassBackLift});
  group(glass, {.name = "layers", .scale = layerScale, .lift = props::kSlushLift});
  stampingArea(glass, "scope", kSlushPictures[number][0]);
  sprite(glass, art::slush::glassFront[number], {.name = "front", .lift = props::kGlassFrontLift});
  return glass;
}

void layOutCabinet(level1& level) {
  level.gridWafferPos = group(kStage, {.name = "cabinetPlace", .at = kCabinetPlace});
  level.gridWaffles = sprite(kStage, art::slush::cabinet,
                             {.at = {11.2F, kCabinetPlace.y}, .order = props::kSlushMachineOrder, .hidden = true});
  audio(level.gridWaffles, sound::voice::chooseAGlass)->playOnShow = true;
  for (int number = 0; number < kGlasses; ++number) {
    const Vec2 cubby{number % 2 == 0 ? -0.9F : 0.9F, 1.94F - 2.06F * static_cast<float>(number / 2)};
    const Obj glass = sprite(
        level.gridWaffles, art::slush::glassChoice[number],
        {.name = std::to_string(number), .tag = level1::kGlassTag, .at = cubby, .order = props::kSlushGlassOrder + 5});
    box(glass, {1.7F, 1.9F}, {}, Starts::off);
    level.waffles.push_back(carriedItem(glass));
  }
}

// Six unseen strips, side by side over the machine, so that a glass dropped anywhere on it is chosen.
Obj layOutPlaces(level1& level) {
  constexpr float kStripWidth = 1.05F;
  const Obj places = group(kStage, {.name = "places", .at = {kMachineFoot.x - 0.7F, 0}});
  for (int number = 0; number < kGlasses; ++number) {
    const float x = kStripWidth * (static_cast<float>(number) - 2.5F);
    const Obj place =
        sprite(places, {}, {.name = std::to_string(number), .tag = level1::kTargetTag, .at = {x, 0}, .hidden = true});
    box(place, {kStripWidth, 6}, {}, Starts::off);
    level.wafflesShadow.push_back(place);
  }
  return places;
}

// The tick that confirms the glass. Until it shows, an outline on the tray says where a glass goes.
Obj layOutTick(level1& level, Ref<decoManager3> stage, Obj places, Vec2 trayMiddle) {
  const Obj outline = sprite(level.wafflesShadow[0], art::slush::glassGhost, {.order = props::kSlushGlassOrder});
  outline->setPosition(trayMiddle);
  animateOnShow(outline, Clip("beckon").alpha(outline, {{0, 0}, {0.5F, 1}}));

  const Ref<Button> tick =
      button(canvas("glassChoice"), art::ui::buttonTick, {.name = "GridTickButton", .at = {-490, 60}, .hidden = true});
  const Obj face = tick->object();
  animateOnShow(face, Clip("beckon")
                          .active(outline, {{0, false}})
                          .uniformScale(face, {{0, 1.25F}, {0.5F, 1.4F}, {1, 1.25F}})
                          .looping());
  tick->onClick.add(stage, &decoManager3::GridTickClick);
  // A glass that was left astray cannot be chosen any more, and goes with the cabinet. The cabinet fades as it slides
  // away, so that none of it is left at the edge while the glass is filled.
  const Ref<CanvasGroup> look = level.gridWaffles->add<CanvasGroup>();
  tick->onClick.add(
      [stage, places, look, cabinet = level.gridWaffles, line = audio(stage->object(), sound::voice::fillTheGlass)] {
        constexpr float kFade = 0.3F;
        places->hide();
        ExtensionMethods::ValueUpdate(cabinet, 1, 0, kFade, [look](float alpha) { look->alpha = alpha; });
        stage->after(0.5F, [cabinet, look] {
          cabinet->hide();
          look->alpha = 1;
        });
        line->play();
      });
  return face;
}

}  // namespace

Obj slushTap(Obj tap) {
  return props::draggable<level1DragTool>(tap, {.pulses = false, .frozen = false});
}

Obj stampingArea(Obj glass, std::string name, Sprite slush) {
  const Obj area = group(glass, {.name = std::move(name)});
  const Rect body = boundsOf(*slush);
  constexpr float kTop = props::kGlassMouth + 0.9F;  // over the heap too
  const float waist = 0.85F * body.max.x;
  polygon(area,
          {{-0.6F, body.min.y},
           {0.6F, body.min.y},
           {waist, 0},
           {body.max.x, props::kGlassMouth},
           {0.5F, kTop},
           {-0.5F, kTop},
           {body.min.x, props::kGlassMouth},
           {-waist, 0}},
          Starts::off);
  return props::draggable<level1DragTool>(area, {.pulses = false});
}

void layOutMachine(level1& level) {
  const Obj rail = group(kStage, {.name = "machineRail", .at = kMachineFoot - kHangerPlace - Vec2{0, kAbovePivot}});
  level.hanger3 = group(rail, {.name = "hanger3", .at = {14, 3.13F}, .scale = {1.1F, 1.3F}});
  const props::SlushMachine made =
      props::slushMachine(level.hanger3, art::slush::machine[0],
                          {.tankTag = level1::kTargetTag, .tag = level1::kTapTag, .handled = slushTap},
                          {.at = {0, kAbovePivot / kHangerScale.y}, .scale = {1 / kHangerScale.x, 1 / kHangerScale.y}});
  level.icecreamBowls = made.tanks;
  level.mixIcecream = made.slush;
  level.tap = made.taps;
  level.icecreamPutInMachine = audio(level.object(), sound::voice::pourIntoMachine);
  props::hintAtTapsLeft(level.handIndi, "handIndiPop4", kMachineFoot, 1, made.taps);
  for (int colour = 0; colour < props::kSlushColours; ++colour) {
    const Obj bowl = level.creamBowl[colour];
    props::heapsUp(made.slush[colour], {0, -0.84F})->setAlpha(0);
    bowl->child(level1::kMixed)->add<Drains>()->into = made.slush[colour];
    props::aim(bowl->child(level1::kSmallBowlStream)->get<ParticleSystem>(), {.targets = {made.tanks[colour]},
                                                                              .at = props::kTankAim,
                                                                              .width = 0.3F,
                                                                              .clearance = 0.85F,
                                                                              .needsContact = true});
  }

  const auto stage = group(kStage, {.name = "decoManager3"})->add<decoManager3>();
  props::connect(*stage, made);
  const Vec2 trayMiddle = kMachineFoot + Vec2{0, props::kSpotHeight};
  const Obj tray =
      group(kStage, {.name = "glasses", .at = trayMiddle, .scale = 1 / kServedScale, .order = props::kSlushGlassOrder});
  for (int number = 0; number < kGlasses; ++number) {
    stage->Glasses2.push_back(glassToFill(tray, number));
    props::layerTemplates(*stage, number, kSlushPictures[number]);
  }
  layOutCabinet(level);
  props::chosenLeavesItsCubby(level.gridWaffles, level1::kGlassTag, *stage);
  // The level plays the taps' clip for a carried glass too.
  props::overruleClip(level.handIndi, [trayMiddle]() -> std::optional<Vec2> {
    const Obj held = pointer().held();
    if (held && held->tag == level1::kGlassTag) return trayMiddle + Vec2{0, 0.6F};
    return {};
  });
  stage->Grid = level.gridWaffles;
  stage->GridTickButton = layOutTick(level, stage, layOutPlaces(level), trayMiddle);
}

}  // namespace scenes::slush
