// The dressing room: the girl before her mirror, the open grid beside her and the categories down the right edge.
#include "art/makeup.h"

#include "art/ui.h"
#include "game/frame/eyes.h"
#include "game/frame/motion_helpers.h"
#include "game/stages/level_make_up.h"
#include "game/stages/make_up_drag.h"
#include "scenes/builders.h"
#include "scenes/props/effects.h"
#include "scenes/props/end_panel.h"
#include "scenes/props/hand.h"
#include "scenes/props/kitchen.h"
#include "scenes/props/screen_buttons.h"
#include "sound/fx.h"
#include "sound/makeup.h"

namespace scenes {
namespace {

namespace pictures = art::makeup;

enum Grid { kDress, kShoes, kCrown, kNecklace, kEarrings, kWings, kEyes, kHair, kEyeShadow, kBlush, kLips };

// From the top. Those that show without scrolling change the most.
constexpr Grid kCategoryOrder[] = {kDress, kHair,  kBlush, kLips,     kCrown,   kEyeShadow,
                                   kWings, kShoes, kEyes,  kNecklace, kEarrings};
// Six whole tabs fill the height with a little room above and below: the lowest in view is not cut off by the edge,
// the next does not peek in, and the chosen one, drawn larger, still shows whole.
constexpr float kCategoryPitch = 118.5F;
constexpr float kCategoryMargin = 11;
constexpr float kCategorySize = 104;
constexpr float kCategoryWidth = 150;  // room for the chosen tab, which the list's window clips
constexpr Vec3 kGridRest{340, -20};
constexpr float kTilePitch = 136;

// Where a brush has to go to cover an area, measured from between the girl's eyes.
struct Rubbing {
  std::vector<Vec2> spots;  // on one half of the face
  float radius;
};
// No area's spots reach into another's picture, so one brush never shows the colour of another.
const Rubbing kLids{{{0.38F, 0.26F}, {0.66F, 0.34F}, {0.98F, 0.24F}}, 0.3F};
const Rubbing kCheeks{{{0.64F, -0.58F}, {0.86F, -0.47F}, {0.94F, -0.68F}}, 0.25F};
const Rubbing kMouth{{{0.22F, -0.68F}, {0.09F, -0.88F}}, 0.2F};

// The area shows the present look. Child 0 is the colour being rubbed in and child 1 holds the spots, each with a
// twinkle that its own mask rubs away. Returns the colour.
Obj makeUpArea(Obj face, levelMakeUp& level, Sprite bare, const Rubbing& rubbing) {
  const Obj area = sprite(face, bare);
  const Obj colour = sprite(area, {}, {.name = "colour", .hidden = true});
  colour->get<SpriteRenderer>()->masking = Masking::inside;

  const Obj holder = group(area, {.name = "spots"});
  for (const Vec2 place : rubbing.spots) {
    for (const float side : {-1.F, 1.F}) {
      const Obj spot = group(holder, {.name = "spot",
                                      .tag = makeUpDrag::kSpotTag,
                                      .at = {side * place.x, place.y},
                                      .scale = 2 * rubbing.radius,
                                      .hidden = true});
      spot->add<SpriteMask>()->sprite = pictures::spot;
      spot->disable<SpriteMask>();
      circle(spot, 0.2F, {}, Starts::off);
      const Obj twinkle = sprite(spot, pictures::twinkle, {.lift = 1});
      twinkle->get<SpriteRenderer>()->masking = Masking::outside;
      animateOnShow(twinkle, Clip("twinkle").uniformScale(twinkle, {{0, 0.7F}, {0.5F, 1.1F}, {1, 0.7F}}).looping());
    }
  }
  level.makeUpMask.push_back(holder);
  return colour;
}

// Her pictures are drawn at half the size of the close-up, around a point between her eyes. They follow from back to
// front.
void layOutGirl(levelMakeUp& level) {
  level.girl = group(kStage, {.name = "girl",
                              .at = levelMakeUp::kFullLength.position,
                              .scale = levelMakeUp::kFullLength.scale,
                              .layer = Layer::items});
  const Obj figure = group(level.girl, {.name = "figure", .at = {0, 5.1F}, .scale = 2});
  const auto bareLayer = [figure](std::string name, float y) {
    return sprite(figure, {}, {.name = std::move(name), .at = {0, y}, .hidden = true});
  };
  List<Obj>& deco = level.deco;
  deco.resize(levelMakeUp::kGridCount);

  sprite(figure, pictures::rug, {.at = {0, -5.6F}});
  deco[kWings] = bareLayer("wings", -2.1F);
  level.decoExtra = {sprite(figure, pictures::hairBack[0], {.name = "hairBack"})};
  sprite(figure, pictures::body);
  deco[kShoes] = bareLayer("shoes", -5.3F);
  deco[kDress] = sprite(figure, pictures::playSuit, {.name = "dress", .at = {0, -3}});
  deco[kNecklace] = bareLayer("necklace", -1.6F);
  sprite(figure, pictures::head);
  deco[kBlush] = makeUpArea(figure, level, pictures::blushBare, kCheeks);
  deco[kLips] = makeUpArea(figure, level, pictures::lipsBare, kMouth);
  deco[kEyes] = sprite(figure, pictures::eyes[0], {.name = "eyes"});
  figure->add<EyeClose>()->closeEye = sprite(figure, pictures::eyelids, {.hidden = true});
  deco[kEyeShadow] = makeUpArea(figure, level, pictures::eyeShadowBare, kLids);
  deco[kHair] = sprite(figure, pictures::hair[0], {.name = "hair"});
  deco[kEarrings] = bareLayer("earrings", -0.55F);
  deco[kCrown] = bareLayer("crown", 1.65F);

  level.decoSprites1 = pictures::dress;
  level.decoSprites2 = pictures::shoes;
  level.decoSprites3 = pictures::crown;
  level.decoSprites4 = pictures::necklace;
  level.decoSprites5 = pictures::earrings;
  level.decoSprites6 = pictures::wings;
  level.decoSprites7 = pictures::eyes;
  level.decoSprites8 = pictures::hair;
  level.decoExtraSprites1 = pictures::hairBack;
  level.decoSprites9 = pictures::eyeShadow;
  level.decoSprites10 = pictures::blush;
  level.decoSprites11 = pictures::lips;
}

// Brushes are in front of the grids, so that none can be left out of reach behind one.
Obj makeUpBrush(Sprite picture, Vec2 aim) {
  const Obj brush = sprite(
      kStage, picture, {.name = makeUpDrag::kBrushName, .at = levelMakeUp::kBrushAway, .layer = Layer::ui, .order = 5});
  brush->add<Body>();
  const auto drag = brush->add<makeUpDrag>();
  drag->isStop = true;
  drag->hint = props::strokingHand(kStage, "brushHint", levelMakeUp::kBrushReady.xy() - Vec2{0.2F, 0.8F}, aim);
  box(brush, {2.2F, 3}, {-0.15F, -0.65F}, Starts::off);
  const auto pulse = brush->add<ScaleHelper2>();
  pulse->FinalScale = Vec3::all(1.12F);
  pulse->loopType = Loop::pingPong;
  pulse->time = 0.5F;
  pulse->setEnabled(false);

  const Obj tip = group(brush, {.name = makeUpDrag::kTipName, .at = {0.05F, 0.15F}});
  tip->add<makeUpDrag>();
  box(tip, {0.5F, 0.6F}, {}, Starts::off);
  return brush;
}

// The controller sets a ring's scale to a small fraction, which the ring's size makes up for.
Obj ring(Obj parent, float across, Vec3 scale, bool hidden) {
  return image(parent, art::ui::ring, {.scale = scale, .size = Vec2{across, across} / scale.x, .hidden = hidden});
}

void layOutGrids(Obj hud, levelMakeUp& level) {
  const List<List<Sprite>> choices{pictures::pickDress,    pictures::pickShoes,    pictures::pickCrown,
                                   pictures::pickNecklace, pictures::pickEarrings, pictures::pickWings,
                                   pictures::pickEyes,     pictures::pickHair,     pictures::pickEyeShadow,
                                   pictures::pickBlush,    pictures::pickLips};
  level.pos = group(hud, {.name = "gridRest", .at = kGridRest});
  for (int number = 0; number < levelMakeUp::kGridCount; ++number) {
    const bool open = number == level.GridNumber;
    const Obj grid = slicedImage(hud, art::ui::panel, 80,
                                 {.name = "grid" + std::to_string(number),
                                  .at = open ? kGridRest : kGridRest + levelMakeUp::kGridSlide,
                                  .size = {324, 324},
                                  .hidden = !open});
    const auto choose = number < levelMakeUp::kFirstBrushGrid ? &levelMakeUp::ApplyDeco : &levelMakeUp::brushCome;
    for (int item = 0; item < choices[number].count(); ++item) {
      const Vec2 cell{item % 2 == 0 ? -0.5F : 0.5F, item < 2 ? 0.5F : -0.5F};
      const auto tile =
          button(grid, art::ui::tile, {.name = std::to_string(item), .at = cell * kTilePitch, .size = {130, 133}});
      image(tile->object(), choices[number][item], {.scale = 0.94F});
      tile->onClick.add(&level, choose);
    }
    level.DecoGrid.push_back(grid);
  }
  level.circle2 = ring(hud, 146, levelMakeUp::kItemRingScale, true);
}

// The list opens at its lower end and runs up to the top, which shows that it scrolls.
void layOutCategories(Obj hud, levelMakeUp& level) {
  level.gridBtns = image(hud, {},
                         {.name = "categories",
                          .at = {(kCanvasSize.x - kCategoryWidth) / 2, 0},
                          .size = {kCategoryWidth, kCanvasSize.y},
                          .color = rgb(0xffffff, 0.6F)});
  // What scrolls past its ends is cut at the window, as in any list that scrolls.
  level.gridBtns->get<Image>()->clipsChildren = true;
  const auto list = level.gridBtns->add<ScrollList>();
  list->content = group(level.gridBtns, {.name = "content"});
  const float first = (kCanvasSize.y - kCategorySize) / 2 - kCategoryMargin;
  list->range = kCategoryPitch * (levelMakeUp::kGridCount - 1) - 2 * first;
  level.sb = group(hud, {.name = "categoryBar"})->add<Scrollbar>();
  list->bar = level.sb;

  float y = first;
  for (const Grid grid : kCategoryOrder) {
    const auto category = button(list->content, art::ui::tile,
                                 {.name = std::to_string(grid), .at = {0, y}, .size = {kCategorySize, kCategorySize}});
    image(category->object(), pictures::category[grid]);
    category->onClick.add(&level, &levelMakeUp::ShowGrids);
    if (grid == level.GridNumber) level.circle = ring(category->object(), 124, levelMakeUp::kCategoryRingScale, false);
    y -= kCategoryPitch;
  }
}

void onAnyButtonOf(Obj parent, const Callback& action) {
  for (const Obj child : parent->children()) {
    if (const auto control = child->get<Button>()) control->onClick.add(action);
  }
}

// It comes from the left, since the list is at the edge of the stage.
Obj handBesideList(Obj parent, float y) {
  const Obj wrist = group(parent, {.at = {7.7F, y}});
  props::handAt(wrist, {});
  wrist->setAngle(110);
  return wrist;
}

// A hand points at the first dress, then at the hair styles. Once she wears a crown, it shows that the list goes on.
Obj layOutHints(levelMakeUp& level) {
  const Obj hints = group(kStage, {.name = "hints"});
  const Obj categories = level.gridBtns->get<ScrollList>()->content;

  const Obj firstSteps = group(hints);
  const Obj atDress = props::handAt(firstSteps, level.DecoGrid[kDress]->child(0)->position().xy() + Vec2{0.3F, 0.1F});
  const Obj atHair = handBesideList(firstSteps, 2.3F);
  atHair->hide();
  onAnyButtonOf(level.DecoGrid[kDress], hiding(atDress));
  onAnyButtonOf(level.DecoGrid[kDress], showing(atHair));
  onAnyButtonOf(categories, hiding(firstSteps));

  const Obj scroll = group(hints, {.name = "scrollHint", .hidden = true});
  handBesideList(scroll, -4.3F);
  animateOnShow(scroll, Clip("stroke").position(scroll, {{0.4F, {}}, {1.4F, {0, 3}}}).lasting(1.8F).looping());
  onAnyButtonOf(level.DecoGrid[kCrown], showing(scroll));
  onAnyButtonOf(categories, hiding(scroll));
  level.sb->onChange.add(hiding(scroll));
  return hints;
}

// The tick waits for the first choice, so that it is not the first thing that a child presses. It clears the room of
// everything but the girl.
void layOutTick(Obj buttons, Ref<levelMakeUp> level, Obj hints) {
  const auto tick =
      button(buttons, art::ui::buttonTick, {.name = "done", .at = {kGridRest.x, 250}, .scale = 1.1F, .hidden = true});
  tick->onClick.add(level, &levelMakeUp::levelUpCall);
  tick->onClick.add(level, &levelMakeUp::resetMask);
  tick->onClick.add(hiding(hints));
  tick->onClick.add(hiding(buttons->parent()));
  for (const Obj grid : level->DecoGrid) onAnyButtonOf(grid, showing(tick->object()));
}

void layOutButtons(Obj hud, Ref<levelMakeUp> level) {
  const Obj buttons = group(hud, {.name = "buttons"});
  props::homeButton(buttons, callback(level, &levelMakeUp::home));
  props::soundButton(buttons, level);
  props::topButton(buttons, art::ui::buttonCamera, {.name = "camera", .at = props::kTopLeft + props::kButtonStep * 2})
      ->onClick.add(level, &levelMakeUp::CaptureScreenShot);
  layOutTick(buttons, level, layOutHints(*level));

  level->statusSlider = props::progressBar(hud);

  level->screenCapture.HideItems = {buttons, level->gridBtns};
  level->screenCapture.cameraLight = veil(hud, {.name = "flash", .alpha = 0.6F, .layer = Layer::panel, .hidden = true});
}

void addSoundsAndEffects(levelMakeUp& level) {
  const Obj sounds = group(kStage, {.name = "sounds"});
  animateOnShow(sounds,
                Clip("welcome").event(0.6F, callback(audio(sounds, sound::makeup::welcome), &AudioSource::play)));
  level.clickSound = audio(sounds, sound::fx::click);
  level.completionSound = audio(sounds, sound::fx::apply);
  level.rubSound = audio(sounds, sound::fx::rub);
  level.congratzSound = audio(sounds, sound::makeup::wonderful);
  level.levelUpSound = audio(sounds, sound::fx::levelUp);
  level.screenCapture.CaptureSound = audio(sounds, sound::fx::camera);

  level.clickEffect = props::touchSparkle(kStage);
  level.clickEffect2 = props::touchSparkle(kStage);
  level.explosion = props::bursts(kStage);
  level.explosion1 = props::confettiRain(kStage);
}

}  // namespace

void buildMakeUp() {
  const auto level = group(kStage, {.name = "makeUp"})->add<levelMakeUp>();
  sprite(kStage, pictures::room, {.layer = Layer::backdrop});
  layOutGirl(*level);
  level->brushes = {makeUpBrush(pictures::brush[0], {-2.3F, 0.5F}), makeUpBrush(pictures::brush[1], {-2.6F, -1.3F}),
                    makeUpBrush(pictures::brush[2], {-1, -1.7F})};
  level->brush = level->brushes[0];
  addSoundsAndEffects(*level);

  const Obj hud = canvas("hud");
  layOutGrids(hud, *level);
  layOutCategories(hud, *level);
  layOutButtons(hud, level);
  level->levelUp = props::endPanel({.home = callback(level, &levelMakeUp::home),
                                    .replay = [] { loadScene(sceneName()); },
                                    .next = callback(level, &levelMakeUp::Next)},
                                   props::CardPlace::aside);
}

}  // namespace scenes
