/*
 * Runs what surrounds a recipe's steps: the delayed opening, the coin total, the hint hand, the
 * progress bar and the end panel. Starting the level launches a routine that waits, may show an
 * interstitial and calls `entry`, which must be set by then. After that, touch rules feed contact
 * reports to `fill`, which carries one shared fill value from report to report. Its true result is
 * the caller's cue to start the next step.
 */
#include "game/recipe/recipe_level.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/ads/ad_controller.h"

namespace game {
namespace {

// A fill that takes a share of what is left nears 1 ever more slowly, so a step counts as full
// here. From empty, a rate of 0.014 gets there on report 164.
constexpr float kFull = 0.9F;

}  // namespace

void RecipeLevel::onStart() {
  TotalCoins->text = std::to_string(prefs().getInt(kCoinsKey));
  clearBar();
  world().timeScale = 1;
  start(&RecipeLevel::adLoad);
}

Routine RecipeLevel::adLoad() {
  co_await seconds(frame_.firstWait);
  const bool showsAd = frame_.showsInterstitial && AdController::Instance;
  if (showsAd && frame_.interstitialFirst) AdController::Instance->ShowInterstitialAd();
  // `bigBannerCross` can run this routine again, so several openings may be on their way; the list
  // lets `noteProgress` stop them all.
  openings_.push_back(start(entry()));
  if (showsAd && !frame_.interstitialFirst) AdController::Instance->ShowInterstitialAd();
}

void RecipeLevel::bigBannerCross() {
  if (!underWay_) start(&RecipeLevel::adLoad);
}

// An opening that is still on its way would offer the first tool again after its work is done.
void RecipeLevel::noteProgress() {
  // The exchange hands back the old flag, so the stops are done on the first call and later calls
  // return at once.
  if (std::exchange(underWay_, true)) return;
  stop(&RecipeLevel::adLoad);
  for (const RoutineId opening : openings_) stop(opening);
}

void RecipeLevel::UpdateCoins(int coins) {
  using Limits = std::numeric_limits<int>;
  coinsSound->play();
  // Summed in the wider type and then clamped: with a 32-bit int, 2147483647 plus 1 stays at
  // 2147483647 instead of overflowing.
  const long long total = static_cast<long long>(prefs().getInt(kCoinsKey)) + coins;
  tempCoins = static_cast<int>(std::clamp<long long>(total, Limits::min(), Limits::max()));
  TotalCoins->text = std::to_string(tempCoins);
  prefs().setInt(kCoinsKey, tempCoins);
}

void RecipeLevel::CoinMove() {
  UpdateCoins(1);
  coin->get<Animation>()->play();
}

Routine RecipeLevel::levelUpCal() {
  co_await seconds(frame_.levelUpWait);
  levelUpCall();
}

void RecipeLevel::levelUpCall() {
  congratzSound->play();
  explosion1->play();
  levelUpSound->play();
  levelUp->show();
}

void RecipeLevel::leaveFor(std::string_view scene) const {
  loadScene(scene);
  levelUp->hide();
}

void RecipeLevel::pointAt(Obj thing, float above, float angle) const {
  handIndi->show();
  handIndi->setAngle(angle);
  handIndi->setPosition(thing->position() + Vec3{0, above});
}

void RecipeLevel::aimAt(Obj item, Obj target, float handAbove) const {
  pointAt(target, handAbove);
  arm(target);
  pulse(item, false);
}

void RecipeLevel::stopAiming(Obj item, Obj target) const {
  handIndi->hide();
  disarm(target);
  pulse(item, true);
}

void RecipeLevel::aimRows(Match item, const Obj& target, float handAbove, std::function<void()> letGo) {
  // `target` is captured by reference, so it must be a variable that outlives these rows, not a
  // temporary.
  rules_.onPress(item, [this, &target, handAbove](Obj held) { aimAt(held, target, handAbove); });
  rules_.onRelease(std::move(item), [this, &target, letGo = std::move(letGo)](Obj held) {
    stopAiming(held, target);
    if (letGo) letGo();
  });
}

void RecipeLevel::rubRows(Match hand, Match piece, const List<Obj>& pieces, const int& turn, float handAbove,
                          const Ref<AudioSource>& sound, std::function<void(Obj)> rub) {
  // The list, the turn and the sound are read through references at each touch, so they must
  // outlive the rows, and `turn` must be a valid index at press and release.
  rules_.onPress(hand, [this, &pieces, &turn] {
    handIndi->hide();
    arm(pieces[turn]);
  });
  rules_.onRelease(hand, [this, &pieces, &turn, handAbove, &sound] {
    pointAt(pieces[turn], handAbove);
    disarm(pieces[turn]);
    sound->stop();
  });
  rules_.onStay(std::move(hand), std::move(piece), [rub = std::move(rub)](Obj, Obj rubbed) { rub(rubbed); });
}

void RecipeLevel::playHand(std::string_view clip) const {
  handIndi->show();
  handIndi->get<Animation>()->play(clip);
}

void RecipeLevel::burst() const {
  rng().pick(explosion)->play();
}

void RecipeLevel::celebrate() const {
  burst();
  completion->play();
}

void RecipeLevel::showBar(float value) const {
  statusSlider->object()->show();
  statusSlider->setValue(value);
}

void RecipeLevel::clearBar() {
  statusSlider->object()->hide();
  statusSlider->setValue(0);
  fillValue = 0;
}

bool RecipeLevel::fill(const EasedFill& work) {
  work.sound->keepPlaying();
  if (work.stream) work.stream->play();
  fillValue += (1 - fillValue) * work.rate;
  showBar(fillValue);
  const bool done = fillValue >= kFull;
  // Filling ends near 0.9, so the last report sets the end values outright; the formulas alone
  // would leave the layers slightly see-through.
  for (const Obj layer : work.fadesIn) layer->setAlpha(done ? kOpaque : fillValue - work.lag);
  for (const Obj layer : work.fadesOut) layer->setAlpha(done ? 0 : 1 - fillValue);
  if (!done) return false;

  drop(work.tool, work.target);
  if (work.rest) {
    slide(work.tool, *work.rest, work.restTime);
    work.tool->setAngle(0);
  }
  clearBar();
  if (work.bursts) {
    celebrate();
  } else {
    completion->play();
  }
  work.sound->stop();
  if (work.stream) work.stream->stop();
  return true;
}

Routine RecipeLevel::lowerOnto(Obj item, Obj place) {
  dragSound->play();
  slideInWorld(item, place->position() + Vec3{0, 2}, 0.3F);
  // Each wait equals the slide before it, so the second drop begins where the first ends.
  co_await seconds(0.3F);
  slideInWorld(item, place->position() + Vec3{0, 0.5F}, 0.2F);
  co_await seconds(0.2F);
  item->hide();
}

void RecipeLevel::drop(Obj item, Obj target) {
  disarm(target);
  retire(item);
}

Routine RecipeLevel::dropByClip(Obj item, Obj target, std::string_view clip, Ref<AudioSource> sound, float settle) {
  drop(item, target);
  co_await seconds(0.1F);
  tableClips().play(clip);
  co_await seconds(1);
  sound->play();
  co_await seconds(settle);
  celebrate();
}

}  // namespace game
