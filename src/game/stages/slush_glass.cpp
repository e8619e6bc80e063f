/*
 * Runs a slush drink from the choice of glass to the finished decoration, in three variants that
 * differ by config_ and layer sets. GridTickClick leads on to the taps; pressTap adds a layer of
 * its colour, and onFrame raises FillValue until the glass is full and handOver closes the taps.
 * DecoRation then brings up the decorations, whose changes meet in apply, and LevelCompleted ends
 * it. FillValue carries the level from one press to the next.
 */
#include "game/stages/slush_glass.h"

#include "game/frame/motion_helpers.h"

namespace game {
namespace {

// The first frame gives 0.004, the second 0.007984. kFull is reached after about 402 frames of
// pouring, so the time depends on the frame rate.
constexpr float kFillRate = 0.004F;  // of what is still empty, each frame
constexpr float kFull = 0.8F;
constexpr float kSlideTime = 0.5F;
constexpr Vec3 kGridAway{11, -3.4F};
constexpr Vec3 kTickAway{-500, -220};
constexpr float kBobHeight = 0.2F;
constexpr int kDecorationKinds = 3;
constexpr float kOpaque = 255;

// The number that a name of one digit stands for, if it is below `count`.
std::optional<int> digitBelow(int count, std::string_view name) {
  // With a count of 4, "3" gives 3, while "4", "10" and an empty name give nothing. The size is
  // tested first because name[0] needs a character.
  if (name.size() != 1 || name[0] < '0' || name[0] >= '0' + count) return std::nullopt;
  return name[0] - '0';
}

void setBoxes(const List<Obj>& objects, bool enabled) {
  for (const Obj& object : objects) object->enable<BoxShape>(enabled);
}

void bob(Obj spot, float height) {
  if (!spot) return;
  const Vec3 from = spot->position();
  tween::moveTo(spot, {.position = {from.x, from.y + height}, .time = kSlideTime, .ease = Ease::linear});
}

// "slush/straw_0" is "straw_0".
std::string_view shortName(Sprite picture) {
  // Without a slash rfind gives npos, and adding 1 wraps round to 0, which keeps the whole name.
  return picture->name.substr(picture->name.rfind('/') + 1);
}

}  // namespace

decoManager3::decoManager3()
    : SlushGlass({.hintClip = "handIndiPop4", .movesHanger = true, .secondGlassLayerScale = 0.9F}) {}

DecoManager::DecoManager()
    : SlushGlass({.hintClip = "handIndiPop2", .picksFromGrid = false, .opensSlushButtons = true}) {}

DecoManager2::DecoManager2()
    : SlushGlass({.hintClip = "handIndiPop2",
                  .soundsChoice = true,
                  .opensSlushButtons = true,
                  .secondGlassLayerScale = 0.9F,
                  .dismissesPlayer = false,
                  .closedTapAngle = 135}) {}

List<SlushGlass::LayerSet> SlushGlass::layerSets() {
  // The outer index is the digit that names the glass, the inner one the colour, so glass 1 with
  // colour 2 is greenLayer2. The order here must follow those numbers.
  return {{&yellowLayer, &OrangeLayer, &greenLayer, &blueLayer},
          {&yellowLayer2, &OrangeLayer2, &greenLayer2, &blueLayer2},
          {&yellowLayer3, &OrangeLayer3, &greenLayer3, &blueLayer3},
          {&yellowLayer4, &OrangeLayer4, &greenLayer4, &blueLayer4}};
}

List<SlushGlass::LayerSet> decoManager3::layerSets() {
  List<LayerSet> sets = SlushGlass::layerSets();
  // Two more sets make 4 and 5 valid glass names too.
  sets.push_back({&yellowLayer5, &OrangeLayer5, &greenLayer5, &blueLaye5});
  sets.push_back({&yellowLayer6, &OrangeLayer6, &greenLayer6, &blueLayer6});
  return sets;
}

void SlushGlass::ChangeGlass(Obj dropped) {
  dropped->disable<SpriteRenderer>();
  for (const Obj& glass : Glasses2) {
    // Chosen by name, so the dropped object and its glass in Glasses2 must be named alike.
    const bool chosen = glass->name == dropped->name;
    glass->setActive(chosen);
    if (chosen) CurrentGlass = glass;
  }
  GridTickButton->show();
}

void SlushGlass::GridTickClick() {
  // Ends GlassAnim, though only after its present round, since the loop tests anim between rounds.
  anim = false;
  GridTickButton->hide();
  if (config_.picksFromGrid) {
    GridTickButton->setLocalPosition(kTickAway);
    tween::moveTo(Grid, {.position = kGridAway, .time = kSlideTime, .ease = Ease::linear});
  } else {
    CurrentGlass->show();
  }
  if (config_.opensSlushButtons) setBoxes(SlushButtons, true);
  if (!level_) return;

  if (config_.movesHanger) {
    tween::moveTo(level_->hanger,
                  {.position = decoManager3::kHangerPlace, .time = kSlideTime, .ease = Ease::linear, .local = true});
  }
  level_->handIndi->show();
  level_->handIndi->get<Animation>()->play(config_.hintClip);
  if (config_.picksFromGrid) setBoxes(level_->tap, true);
  if (config_.soundsChoice) level_->sludChoose->play();
}

void SlushGlass::pressTap(std::string_view name) {
  const std::optional<int> colour = digitBelow(kColours, name);
  if (!colour) return;
  StartFilling();
  pressColour(static_cast<Colour>(*colour));
}

void SlushGlass::pressColour(Colour colour) {
  const List<LayerSet> sets = layerSets();
  const std::optional<int> glass = digitBelow(sets.count(), CurrentGlass->name);
  if (!glass) return;

  const Obj layers = CurrentGlass->child(kLayersChild);
  temp = (*sets[*glass][colour])->clone();
  temp->setPosition(layers->position());
  temp->setAngle(0);
  temp->setParent(layers);
  // Every layer reaches down to the bottom, so the newest lies behind the others.
  temp->setSiblingIndex(0);
  temp->setScale(*glass == 1 ? config_.secondGlassLayerScale : 1);
  // Starts at the present level: if yellow stopped at 0.3, blue begins at 0.3 behind it, and what
  // rises above shows as a band on top.
  temp->get<Image>()->fill = FillValue;
  slusheParticles[colour]->play();
  CurrentGlass->setPosition(Glasses[colour]->position());
}

void SlushGlass::StartFilling() {
  isFilling = true;
  waterSound->play();
}

// FillValue stays, so the next press pours on from the same level.
void SlushGlass::StopFilling() {
  isFilling = false;
  waterSound->stop();
  for (const auto& stream : slusheParticles) stream->stop();
}

void SlushGlass::onFrame() {
  if (!isFilling) return;
  FillValue = mix(FillValue, 1.0F, kFillRate);
  const bool full = FillValue >= kFull;
  // The last layer jumps from about 0.8 to the brim.
  if (temp) temp->get<Image>()->fill = full ? 1 : FillValue;
  if (!full) return;

  StopFilling();
  FillValue = 0;
  if (level_) handOver();
}

void SlushGlass::handOver() {
  if (config_.dismissesPlayer) {
    level_->handIndi->hide();
    log::debug("slushDone");
  }
  level_->slushDone();
  if (config_.opensSlushButtons) setBoxes(SlushButtons, false);
  for (int colour = 0; colour < kColours; ++colour) {
    const Obj tap = level_->tap[colour];
    tap->disable<BoxShape>();
    if (config_.dismissesPlayer) level_->freezeTap(tap);
    tap->disable<RotateHelper>();
    tap->setAngle(config_.closedTapAngle);
  }
  handedOver();
}

Routine SlushGlass::GlassAnim() {
  while (anim) {
    co_await seconds(1);
    for (int spot = 0; spot < Glasses.count(); ++spot) {
      bob(Glasses[spot], kBobHeight);
      start(GlassAnim1(Glasses[spot]));
      co_await seconds(1);
    }
  }
}

Routine SlushGlass::GlassAnim1(Obj glass) {
  // The wait must outlast the rise of 0.5 seconds: bob measures from where the glass is, and from
  // half way it would sink below its old place.
  co_await seconds(1);
  bob(glass, -kBobHeight);
}

void SlushGlass::DecoRation() {
  tween::moveTo(CurrentGlass, {.position = {1, -1}, .time = 1, .ease = Ease::linear});
  FullScreenEffect->play();
  tween::scaleTo(CurrentGlass, Vec3::all(1), 1.5F);
  decoButtons->show();
  RibbonActive();
  for (const Obj& button : SlushButtons) button->hide();
  start(colliderOn());
}

Routine SlushGlass::colliderOn() {
  // Longer than the move of 1 second and the growth of 1.5, so the glass is at rest when it begins
  // to take decorations.
  co_await seconds(2);
  for (const char* name : {"StrawCollider", "CandyCollider", "RibbonCollider"}) {
    CurrentGlass->find(name)->enable<BoxShape>();
  }
}

void SlushGlass::openPanel(int panel) {
  // A panel outside 0 to 2 closes all three.
  for (int kind = 0; kind < kDecorationKinds; ++kind) decos[kind]->setActive(kind == panel);
}

void SlushGlass::changeRibbon(Obj item, Obj target) {
  apply(item->sprite(), target, b1);
}

void SlushGlass::changeStraw(Obj item, Obj target) {
  // Kept if no straw bears the item's name; with duplicates the last one wins.
  Sprite picture = target->sprite();
  for (const Sprite& straw : Straws) {
    if (shortName(straw) == item->name) picture = straw;
  }
  apply(picture, target, b2);
}

void SlushGlass::changeCandy(Obj item, Obj target) {
  apply(item->sprite(), target, b3);
}

void SlushGlass::apply(Sprite picture, Obj target, bool& kindApplied) {
  ApplySound->play();
  target->setSprite(picture);
  target->setAlpha(kOpaque);
  // kindApplied is b1, b2 or b3 itself, so a kind counts once: two ribbons and a straw make 2, and
  // the third kind starts LevelCompleted without the tick.
  if (!kindApplied) {
    TickButton->show();
    kindApplied = true;
    if (++decoCounter >= kDecorationKinds) start(LevelCompleted());
  }
  StarEffect->object()->setPosition(target->position());
  StarEffect->play();
}

void SlushGlass::tickComplete() {
  start(LevelCompleted());
}

Routine SlushGlass::LevelCompleted() {
  co_await seconds(2);
  FullScreenEffect->play();
  CompletePanel->show();
  congSound->play();
}

void SlushGlass::Home() {
  loadScene("Selection");
}

void SlushGlass::Repaly() {
  loadScene(sceneName());
}

}  // namespace game
