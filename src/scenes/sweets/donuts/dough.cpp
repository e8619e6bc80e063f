// The table with the dough and its tools, the tray that the balls and then the donuts lie on, and the ring cutters.
#include <algorithm>
#include <array>
#include <string>

#include "art/cupcake.h"
#include "art/donuts.h"
#include "art/oven.h"
#include "scenes/props/counter.h"
#include "scenes/props/dough.h"
#include "scenes/props/utensils.h"
#include "scenes/sweets/donuts/donuts.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::donuts {
namespace {

using props::kParked;

constexpr Vec2 kDoughPlace = level4::kStepPlaces.dough.xy();
constexpr int kDoughOrder = 5;
constexpr float kTrayX = 3.45F;
constexpr float kTrayY = -1.23F;
// The six places on the tray, the back row first, in the tray's own space.
constexpr std::array<Vec2, level4::kPieces> kOnTray{
    {{-1.95F, 0.05F}, {0, 0.05F}, {1.95F, 0.05F}, {-1.95F, -1.3F}, {0, -1.3F}, {1.95F, -1.3F}}};
// Where the knife leaves the pieces on the rolled dough.
constexpr std::array<Vec2, level4::kPieces> kCuts{
    {{-1.7F, 0.55F}, {0, 0.55F}, {1.7F, 0.55F}, {-1.7F, -0.75F}, {0, -0.75F}, {1.7F, -0.75F}}};
// The cutters wait on the left while the tray is on the right.
constexpr std::array<Vec2, level4::kPieces> kCutterRests{
    {{-6.3F, -0.75F}, {-4.4F, -0.75F}, {-2.5F, -0.75F}, {-6.5F, -2.55F}, {-4.5F, -2.55F}, {-2.5F, -2.55F}}};

// While the tool works the dough, this shows as far as the work has gone: the lump smooths under the hands, and the
// cuts appear under the knife. It shows only while its neighbour does.
class ShowsTheWork final : public Component {
 public:
  Ref<level4> level;
  Obj tool;
  Obj alongside;

  void onLateFrame() override {
    if (!alongside->active()) {
      object()->setAlpha(0);
    } else if (pointer().held() == tool) {
      object()->setAlpha(level->fillValue);
    }
  }
};

void showTheWork(Obj picture, level4& level, Obj tool, Obj alongside) {
  const auto shows = picture->add<ShowsTheWork>();
  shows->level = level;
  shows->tool = tool;
  shows->alongside = alongside;
}

Obj dough(Obj table) {
  const Obj lump = group(table, {.name = "bowl3", .at = {kDoughPlace.x, kParked}, .order = kDoughOrder});
  const Obj sheet = sprite(lump, art::donuts::doughRound, {.name = "sheet"});
  sheet->disable<SpriteRenderer>();
  sprite(sheet, art::donuts::doughLump, {.at = {0, 0.05F}});
  sprite(sheet, art::donuts::rolledSheet, {.at = {0, -0.26F}, .scale = 0.85F, .hidden = true});
  sprite(sheet, art::donuts::doughRound, {.name = "smoothing", .alpha = 0, .lift = 1});
  sprite(sheet, art::donuts::cutLines, {.name = "cuts", .at = {0, -0.26F}, .scale = 0.85F, .alpha = 0, .lift = 1});
  box(lump, {5.4F, 2.8F}, {0, 0.1F}, Starts::off);
  return item(lump, {.pulses = false});
}

void addPieces(level4& level, Obj table) {
  for (int i = 0; i < level4::kPieces; ++i) {
    const Obj piece = sprite(table, art::cupcake::piece,
                             {.name = "piece" + std::to_string(i),
                              .tag = level4::kPieceTag,
                              .at = kDoughPlace + kCuts[i],
                              .order = kDoughOrder + 1,
                              .hidden = true});
    sprite(piece, art::donuts::ball, {.at = {0, 0.05F}, .alpha = 0});
    box(piece, {1.7F, 1.3F}, {}, Starts::off)->grip = {1.7F, 1.7F};
    level.itemD.push_back(item(piece));
  }
  // No picture: the child rubs the piece itself, which rounds under the finger.
  const Obj hand = group(table, {.name = "handRub", .at = kDoughPlace, .order = props::kToolOrder});
  box(hand, {1.5F, 1.3F}, {}, Starts::off)->grip = {3, 2.6F};
  level.handRub = item(hand, {.pulses = false});
}

// A ball of dough is pressed flat by the cutter set down on it, so that the cutter is seen to cut a ring out of a
// round of dough rather than rest on a dome.
class FlattensUnder final : public Component {
 public:
  Obj cutter;
  void onLateFrame() override {
    const float goal = cutter->shown() ? 1.0F : 0.0F;
    const float step = world().frameTime() / kPressTime;
    pressed_ = goal > pressed_ ? std::min(goal, pressed_ + step) : std::max(goal, pressed_ - step);
    object()->setScale({1 + kSpreads * pressed_, 1 - (1 - kFlat) * pressed_, 1});
  }

 private:
  static constexpr float kPressTime = 0.25F;
  static constexpr float kSpreads = 0.12F;
  static constexpr float kFlat = 0.5F;
  float pressed_ = 0;
};

Obj tray(level4& level) {
  const Obj tray = sprite(kStage, art::oven::tray, {.name = "tray", .at = {kTrayX, kParked}, .order = kTrayOrder});
  const Obj top = sprite(tray, art::donuts::parchment, {.name = "parchment", .at = {0, -0.6F}, .lift = 1});
  sprite(top, art::donuts::flourPuff, {.at = {-2.5F, 0.7F}});
  sprite(top, art::donuts::flourPuff, {.at = {2.4F, -0.9F}, .scale = {-1, 1}});
  for (int i = 0; i < level4::kPieces; ++i) {
    const Obj spot = sprite(tray, art::donuts::ball,
                            {.name = "spot" + std::to_string(i), .tag = level4::kSpotTag, .at = kOnTray[i], .lift = 2});
    spot->disable<Graphic>();
    box(spot, {1.6F, 1.2F}, {}, Starts::off);
    level.itemDShadow.push_back(spot);
  }
  // The cutters' places stand where the tray is while they are set, and are lifted off it and away.
  for (int i = 0; i < level4::kPieces; ++i) {
    const Obj place = props::ringCutter(kStage, {.name = "place" + std::to_string(i),
                                                 .tag = level4::kPlaceTag,
                                                 .at = Vec2{kTrayX, kTrayY} + kOnTray[i],
                                                 .order = kTrayOrder + 3,
                                                 .hidden = true});
    place->get<Graphic>()->color = props::kCutterOutline;
    level.itemsShadow.push_back(place);
    level.itemDShadow[i]->add<FlattensUnder>()->cutter = place;
  }
  for (int i = 0; i < level4::kPieces; ++i) {
    const Obj donut = sprite(tray, art::donuts::ring,
                             {.name = std::to_string(i),
                              .tag = level4::kDonutTag,
                              .at = kOnTray[i],
                              .order = kDonutOrder + (i < 3 ? 0 : 1),
                              .hidden = true});
    sprite(donut, art::donuts::fried, {.name = "fried", .alpha = 0});
    const Obj glaze = sprite(donut, art::donuts::glaze[0], {.name = "glaze", .tag = level4::kStampTag, .alpha = 0});
    box(glaze, {1.6F, 1.2F}, {0, -0.05F}, Starts::off)->grip = {1.7F, 1.62F};
    pressable(glaze);
    // In the pan a donut is drawn smaller than a fingertip, so it takes presses from a fingertip's width round it.
    // Where two reach, the front one is lifted; any donut may go to any place.
    box(donut, {1.6F, 1.25F}, {}, Starts::off)->grip = {2.2F, 2.2F};
    level.shapes.push_back(item(donut, {.frozen = false}));
  }
  box(tray, {6.2F, 3}, {0, -0.6F}, Starts::off);
  return tray;
}

void addCutters(level4& level, Obj table) {
  for (int i = 0; i < level4::kPieces; ++i) {
    const float lean = i % 2 == 0 ? 10.0F : -8.0F;
    level.itemP.push_back(item(props::ringCutter(table, {.name = std::to_string(i),
                                                         .tag = level4::kCutterTag,
                                                         .at = kCutterRests[i],
                                                         .angle = lean,
                                                         .hidden = true}),
                               {.frozen = false}));
  }
}

}  // namespace

void layOutDough(level4& level, Obj table, const props::Kitchen& kitchen) {
  level.tableF = sprite(table, art::cupcake::pastryMat,
                        {.name = "tableF", .at = kDoughPlace, .order = kDoughOrder - 2, .hidden = true});
  level.bowl3 = dough(table);
  // It goes once the dough and the balls have left it.
  props::comesUpWhile(level.tableF, [dough = level.bowl3, pieces = &level.itemD] {
    return props::isOnStage(dough) || std::ranges::any_of(*pieces, props::isOnStage);
  });
  level.hands = item(props::kneadingHands(table, {.name = "hands", .at = {-0.45F, kParked}}));
  animate(level.tableItems, props::kneading("handsRub", level.hands, level.bowl3->child(0)->child(0)));
  level.roller = item(props::rollingPin(table, {.name = "roller", .at = {0.13F, kParked}}));
  level.knife2 = item(props::knife(table, {.name = "knife2", .at = {-3.55F, kParked}}));
  const Obj sheet = level.bowl3->child(level4::kSheet);
  showTheWork(sheet->find("smoothing"), level, level.hands, sheet->child(level4::kLump));
  showTheWork(sheet->find("cuts"), level, level.knife2, sheet->child(level4::kRolled));
  sayWhenOffered(level.hands, sound::voice::kneadTheDough);
  sayWhenOffered(level.roller, sound::voice::rollItFlat);
  addPieces(level, table);
  sayWhenOffered(level.handRub, sound::voice::makeLittleBalls);
  level.bowl33 = tray(level);
  addCutters(level, table);
  level.rubSound = audio(kitchen.sounds, sound::fx::rub);
}

}  // namespace scenes::donuts
