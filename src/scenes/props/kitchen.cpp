/*
 * Puts together what the recipes share: backdrop, sounds, hint hands, effects, HUD, end panel and
 * banner. `kitchen` writes most of it straight into the level's fields, so that steps reach it
 * through the level, and returns only the HUD, the parent of the sounds and the banner. Buttons
 * act by calling the level's own methods, such as `home` and `CaptureScreenShot`. `level` is
 * dereferenced at once, so it must name a live level.
 */
#include "scenes/props/kitchen.h"

#include "art/kitchen.h"
#include "art/ui.h"
#include "game/frame/sound_bank.h"
#include "scenes/props/ads.h"
#include "scenes/props/dialog.h"
#include "scenes/props/effects.h"
#include "scenes/props/end_panel.h"
#include "scenes/props/hand.h"
#include "scenes/props/highlights.h"
#include "scenes/props/screen_buttons.h"
#include "scenes/props/staging.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::props {
namespace {

void addSounds(RecipeLevel& level, Obj sounds) {
  level.coinsSound = audio(sounds, sound::fx::coin);
  level.completion = audio(sounds, sound::fx::complete);
  level.clickSound = audio(sounds, sound::fx::click);
  level.dragSound = audio(sounds, sound::fx::slide);
  level.itemDropSound2 = audio(sounds, sound::fx::drop);
  level.waterSound = audio(sounds, sound::fx::pour);
  level.powderound = audio(sounds, sound::fx::powder);
  level.creamSound = audio(sounds, sound::fx::cream);
  level.knifeSound = audio(sounds, sound::fx::knife);
  level.doorSound = audio(sounds, sound::fx::door);
  level.congratzSound = audio(sounds, sound::voice::congratulations);
  level.levelUpSound = audio(sounds, sound::fx::levelUp);
  level.screenCapture.CaptureSound = audio(sounds, sound::fx::camera);

  const auto bank = sounds->add<SoundManager23>();
  // This source is made without a clip of its own; the cheers are given as a list on the next
  // line.
  bank->SpeakingSound = audio(sounds, {}, "cheer");
  bank->SpeakingSoundClips = sound::voice::cheer;
  bank->mixSpeakSound = audio(sounds, sound::voice::mixIt);
}

void addCoins(RecipeLevel& level, Obj parent) {
  const Obj plate = image(parent, art::kitchen::coinPlate, {.name = "coins", .at = {530, 299}});
  declare(plate, StagingKind::counter);
  level.TotalCoins = label(plate, "0", 42, {.at = {17, 0}, .size = {112, 56}, .color = rgb(0x8a5423)});
  const Obj coin = image(plate, art::kitchen::coin, {.at = {-78, 0}});
  // The coin swells to 1.45 within 0.2 seconds and is back at 1 by 0.7, after one full turn about
  // its upright axis. It ends looking as it began, so the clip can play again without a jump.
  animate(coin, Clip("earned")
                    .uniformScale(coin, {{0, 1}, {0.2F, 1.45F, Ease::easeOutQuad}, {0.7F, 1}})
                    .rotation(coin, {{0, {}}, {0.7F, {0, 360, 0}}}));
  level.coin = coin;
}

Obj bigBanner(Ref<RecipeLevel> level) {
  const Obj banner = canvas("bigBanner", Layer::panel);
  banner->hide();
  veil(banner, {.color = kShade});
  houseAd(banner, {.scale = 1.5F});
  Event& close = button(banner, art::ui::buttonClose, {.name = "closeBigBanner", .at = {190, 170}})->onClick;
  // The banner hides itself through a listener of its own, beside the one that tells the level.
  close.add([banner] { banner->hide(); });
  close.add(level, &RecipeLevel::bigBannerCross);
  return banner;
}

}  // namespace

Kitchen kitchen(Ref<RecipeLevel> level) {
  // The header's default for `card` applies here, so the end panel's card is in the middle.
  return kitchen(level, art::kitchen::backdrop);
}

Kitchen kitchen(Ref<RecipeLevel> level, Sprite backdrop, CardPlace card) {
  sprite(kStage, backdrop, {.layer = Layer::backdrop});
  const Obj sounds = group(kStage, {.name = "sounds"});
  addSounds(*level, sounds);

  level->tableItems = group(kStage, {.name = "tableItems"});
  level->tableItems->add<Animation>();
  level->handIndi = pointingHand(kStage, "handIndi");
  idleHand(sounds, level);
  // The bursts hang from the spot that follows the held item, so they go off where the work is,
  // while the confetti belongs to the whole stage.
  level->explosion = bursts(whereTheWorkIs());
  level->explosion1 = confettiRain(kStage);
  twinkleOnOfferedItems();

  const Obj hud = canvas("hud");
  // The corner buttons and the coins share this group so that the screen capture can be given them
  // as one item to hide. The progress bar hangs from `hud` and is not in that list.
  const Obj corners = group(hud, {.name = "corners"});
  homeButton(corners, callback(level, &RecipeLevel::home));
  soundButton(corners, level);
  topButton(corners, art::ui::buttonCamera, {.name = "camera", .at = kTopLeft + kButtonStep * 2})
      ->onClick.add(level, &RecipeLevel::CaptureScreenShot);
  addCoins(*level, corners);
  level->screenCapture.HideItems = {corners};
  level->statusSlider = progressBar(hud);

  level->levelUp = endPanel({.home = callback(level, &RecipeLevel::home),
                             .replay = callback(level, &RecipeLevel::replay),
                             .next = callback(level, &RecipeLevel::Next)},
                            card);
  return {hud, sounds, bigBanner(level)};
}

Ref<Slider> progressBar(Obj hud) {
  const Obj track = image(hud, art::kitchen::barTrack, {.name = "progress", .at = {0, -310}, .hidden = true});
  const auto bar = track->add<Slider>();
  bar->displayOnly = true;
  // The fill is a child of the track, so showing or hiding the track does the same to both.
  bar->fill = image(track, art::kitchen::barFill)->get<Image>();
  return bar;
}

Ref<Button> tickButton(Obj canvas, std::string name, Callback onClick, float scale) {
  const auto tick =
      button(canvas, art::ui::buttonTick, {.name = std::move(name), .at = {268, -196}, .scale = scale, .hidden = true});
  tick->onClick.add(std::move(onClick));
  const Obj face = tick->object();
  // The clip sets absolute scales, so its keys are worked out from `scale`: at the default 1.25
  // the tick swells to 1.38. It begins and ends at `scale`, which keeps the loop smooth.
  const float beckons = scale * 1.104F;  // it swells a little, again and again, to be pressed
  animateOnShow(face, Clip("beckon").uniformScale(face, {{0, scale}, {0.5F, beckons}, {1, scale}}).looping());
  return tick;
}

}  // namespace scenes::props
