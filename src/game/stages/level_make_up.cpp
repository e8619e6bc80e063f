/*
 * Handles the make-up scene's buttons and the rubbing of a brush. changeGrid sets GridNumber, by
 * which the later steps choose layer, sprites, brush and area. A plain item is finished in
 * ApplyDeco; a colour goes through brushCome, then through a makeUpApply for each spot touched,
 * which makeUpDrag reports through instance, and ends in finishArea. brush must be bound before
 * the first category is pressed, because resetMask parks it.
 */
#include "game/stages/level_make_up.h"

#include "game/ads/ad_controller.h"
#include "game/stages/make_up_drag.h"

namespace game {
namespace {

constexpr Vec3 kBrushFinished{-10.24F, -1.97F};
constexpr Vec3 kCategoryEffectScale{0.3F, 0.3F, 0};
constexpr float kPressedGrowth = 0.1F;

void slideGrid(Obj grid, Vec3 to) {
  tween::moveTo(grid, {.position = to, .time = 0.3F, .ease = Ease::linear, .local = true});
}

void slideBrush(Obj brush, Vec3 to) {
  tween::moveTo(brush, {.position = to, .time = 0.4F, .ease = Ease::easeInCubic, .local = true});
}

// Being a child, the mark moves and grows with the button, and its scale counts relative to it.
void attach(Obj mark, Obj button, Vec3 scale) {
  mark->show();
  mark->setParent(button);
  mark->setPosition(button->position());
  mark->setScale(scale);
}

void playAt(Ref<ParticleSystem> effect, Obj place) {
  effect->object()->setPosition(place->position());
  effect->play();
}

// Spots that are not waiting to be rubbed are hidden. Either way they reveal nothing.
void resetSpots(Obj holder, bool waiting) {
  for (const Obj spot : holder->children()) {
    spot->setActive(waiting);
    spot->disable<SpriteMask>();
    spot->enable<CircleShape>(waiting);
  }
}

}  // namespace

void levelMakeUp::onWake() {
  instance = this;
  if (AdController::Instance) AdController::Instance->ShowInterstitialAd();
  gridBtns->show();
  tween::valueTo(object(), {.from = sb->value(),
                            .to = 1,
                            .time = 1.2F,
                            .ease = Ease::linear,
                            .onUpdate = callback(this, &levelMakeUp::tweenOnUpdateCallBack1)});
}

void levelMakeUp::tweenOnUpdateCallBack1(float value) {
  sb->setValue(value);
}

void levelMakeUp::ShowGrids() {
  // A grid that is still waiting to come in has been overtaken by this one.
  stop(&levelMakeUp::changeGrid);
  start(&levelMakeUp::changeGrid, pointer().selection);
}

Routine levelMakeUp::changeGrid(Obj category) {
  resetMask();
  IncreaseSize(category, category->parent());
  attach(clickEffect2->object(), category, kCategoryEffectScale);
  clickEffect2->play();
  clickSound->play();
  circle2->hide();
  attach(circle, category, kCategoryRingScale);
  // Set before the wait, so isInOpenGrid turns down items of the outgoing grid at once.
  GridNumber = category->number();
  // Sends out the chosen grid as well; it is called back after 0.2 of the 0.3 seconds.
  for (const Obj grid : DecoGrid) slideGrid(grid, pos->localPosition() + kGridSlide);

  co_await seconds(0.2F);
  DecoGrid[GridNumber]->show();
  slideGrid(DecoGrid[GridNumber], pos->localPosition());
  showGirl(GridNumber >= kFirstBrushGrid ? kCloseUp : kFullLength);
}

void levelMakeUp::ApplyDeco() {
  const Obj item = pointer().selection;
  if (!isInOpenGrid(item)) return;
  markItem(item);
  celebrate();
  // For grids 8 to 10 the layer is left to brushCome.
  if (GridNumber >= kFirstBrushGrid) return;

  deco[GridNumber]->show();
  deco[GridNumber]->setSprite(openGridSprites()[item->number()]);
  // For grid 7 and item 3, deco[7] takes decoSprites8[3] and decoExtra[0] takes
  // decoExtraSprites1[3].
  if (GridNumber == kTwoLayerGrid) decoExtra[0]->setSprite(decoExtraSprites1[item->number()]);
}

void levelMakeUp::brushCome() {
  const Obj colour = pointer().selection;
  if (!isInOpenGrid(colour)) return;
  showGirl(kCloseUp);
  // Has to come before brush changes, so that the previous brush is the one parked and sent away.
  resetMask();
  IncreaseSize(colour, colour->parent());
  markItem(colour);
  clickSound->play();

  // Grids 8, 9 and 10 use brushes 0, 1 and 2; a lower grid has none.
  brush = brushes[GridNumber - kFirstBrushGrid];
  slideBrush(brush, kBrushReady);
  brush->get<makeUpDrag>()->offer();
  resetSpots(openArea()->child(kSpotsChild), true);
  deco[GridNumber]->show();
  deco[GridNumber]->setSprite(openGridSprites()[colour->number()]);
}

void levelMakeUp::makeUpApply(Obj spot) {
  ++MaskCounter;
  rubSound->keepPlaying();
  spot->enable<SpriteMask>();
  // Without its circle a spot can't be touched again, so it counts once.
  spot->disable<CircleShape>();

  const int spotCount = openArea()->child(kSpotsChild)->childCount();
  statusSlider->object()->show();
  // With 20 spots a touch adds 0.05. The end is taken from the whole-number MaskCounter, which
  // rounding in the slider can't disturb.
  statusSlider->setValue(statusSlider->value() + 1 / static_cast<float>(spotCount));
  if (MaskCounter >= spotCount) finishArea();
}

void levelMakeUp::finishArea() {
  // park stops the brush's tweens, so it has to come before the slide.
  brush->get<makeUpDrag>()->park();
  slideBrush(brush, kBrushFinished);
  resetSpots(openArea()->child(kSpotsChild), false);
  // The area takes over the finished look before the layer goes, so the look outlasts the reset of
  // the spots.
  openArea()->setSprite(deco[GridNumber]->sprite());
  deco[GridNumber]->hide();
  clearProgress();
  rubSound->stop();
  celebrate();
}

void levelMakeUp::resetMask() {
  brush->get<makeUpDrag>()->park();
  brush->setPosition(kBrushAway);
  for (const Obj holder : makeUpMask) resetSpots(holder, false);
  clearProgress();
}

void levelMakeUp::levelUpCall() {
  congratzSound->play();
  explosion1->play();
  levelUpSound->play();
  levelUp->show();
}

Routine levelMakeUp::levelUpCal() {
  co_await seconds(1.2F);
  levelUpCall();
}

void levelMakeUp::home() {
  loadScene("selection");
}

void levelMakeUp::Next() {
  loadScene("level3");
}

// The pressed button's scale is taken for the normal one, so all buttons must start out at the same scale.
void levelMakeUp::IncreaseSize(Obj button, Obj parent) {
  const Vec3 normal = button->scale();
  // With all at 1, the first press gives 1.1 and a second press of that button returns here;
  // another button, still at 1, sets its siblings back to 1 and grows itself.
  if (normal == tempSize) return;
  for (const Obj sibling : parent->children()) sibling->setScale(normal);
  tempSize = normal + Vec3::all(kPressedGrowth);
  button->setScale(tempSize);
}

void levelMakeUp::showGirl(const View& view) {
  tween::moveTo(girl, {.position = view.position, .time = 0.5F, .ease = Ease::easeInCubic});
  tween::scaleTo(girl, {.scale = view.scale, .time = 0.5F, .ease = Ease::easeInCubic});
}

void levelMakeUp::markItem(Obj item) {
  playAt(clickEffect, item);
  attach(circle2, item, kItemRingScale);
}

void levelMakeUp::celebrate() {
  completionSound->play();
  ApplyEffect = rng().pick(explosion);
  playAt(ApplyEffect, deco[GridNumber]);
}

void levelMakeUp::clearProgress() {
  statusSlider->setValue(0);
  statusSlider->object()->hide();
  MaskCounter = 0;
}

// A grid that is sliding out can still be hit, but its items mean nothing to the one that replaces it.
bool levelMakeUp::isInOpenGrid(Obj item) const {
  return item->isWithin(DecoGrid[GridNumber]);
}

const List<Sprite>& levelMakeUp::openGridSprites() const {
  // Pointers, so that the result refers to the member itself and not to a copy that ends with this
  // call. GridNumber must be 0 to 10, and 0 means decoSprites1.
  const List<const List<Sprite>*> byGrid{&decoSprites1, &decoSprites2,  &decoSprites3, &decoSprites4,
                                         &decoSprites5, &decoSprites6,  &decoSprites7, &decoSprites8,
                                         &decoSprites9, &decoSprites10, &decoSprites11};
  return *byGrid[GridNumber];
}

Obj levelMakeUp::openArea() const {
  return deco[GridNumber]->parent();
}

}  // namespace game
