// The title: the little chef at her shop counter, the logo, and one big play button.
#include "art/title.h"

#include "art/people.h"
#include "art/ui.h"
#include "game/frame/idle_motion.h"
#include "game/frame/store_links.h"
#include "game/frame/title_screen.h"
#include "scenes/builders.h"
#include "scenes/frame/grown_up_panels.h"
#include "scenes/frame/persistent.h"
#include "scenes/props/effects.h"
#include "scenes/props/settings.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes {
namespace {

constexpr Vec2 kPlayButton{1.7F, -2.5F};

void shopFront() {
  sprite(kStage, art::title::backdrop, {.layer = Layer::backdrop});
  sprite(kStage, art::title::counter, {.at = {0, -3}});
  sprite(kStage, art::title::cake, {.at = {7, -3.55F}});
  sprite(kStage, art::title::cupcake, {.at = {4.6F, -2.8F}, .scale = 0.62F});
  sprite(kStage, art::title::strawberry, {.at = {-1.75F, -3.25F}, .scale = 0.62F, .angle = 18});
  sprite(kStage, art::title::strawberry, {.at = {-0.95F, -3.42F}, .scale = 0.52F, .angle = -24});
}

// She sways, waves her whisk and now and then beams with her eyes shut.
void chef() {
  const Obj hips = group(kStage, {.name = "chef", .at = {-6.1F, -5.2F}, .scale = 0.96F});
  const Obj body = group(hips, {.at = {0, 4.3F}});
  const Obj arm = sprite(body, art::people::chefArm, {.at = {0.84F, -1.7F}});
  sprite(body, art::people::chefCooking);
  const Obj eyelids = sprite(body, art::people::chefBlink, {.hidden = true});
  animateOnShow(hips, Clip("greet")
                          .angle(hips, {{0, 1}, {2, -1.5F}, {4, 1}})
                          .angle(arm, {{0, -8}, {0.5F, -22}, {1, -8}, {1.5F, -22}, {2, -8}, {3, -13}, {4, -8}})
                          .active(eyelids, {{0, false}, {1.1F, true}, {1.7F, false}, {3.3F, true}, {3.42F, false}})
                          .looping());
}

void logo() {
  const Obj sign = sprite(kStage, art::title::logo, {.at = {1.9F, 1.32F}, .scale = 0.84F});
  const Ref<Floating> bob = sign->add<Floating>();
  bob->floatSpeed = 1.6F;
  bob->floatDistance = 0.08F;
}

void voice() {
  const Obj object = group(kStage, {.name = "SoundManager"});
  const Ref<SoundManager> sounds = object->add<SoundManager>();
  sounds->Audios = {audio(object, sound::fx::touch)};
  sounds->speakingClips = {sound::voice::welcome, sound::voice::letsCook};
  sounds->audioSource = audio(object, {}, "voice");
  animateOnShow(object, Clip("welcome").event(0.6F, callback(sounds, &SoundManager::speakingSound)));
}

void playButton(Obj screen, Ref<MainController> title) {
  const Obj holder = group(screen, {.at = kPlayButton * kCanvasUnitsPerUnit, .scale = 2.05F});
  const Ref<CustomButton> play = image(holder, art::ui::buttonPlay, {.name = "play"})->add<CustomButton>();
  play->speed = 3;
  play->OnClick.add(title, &MainController::ToSelection);
  play->OnClick.add(flowerShower(), &FlowerParticle::PlayFlowerParticle);
  title->playPart = props::starBurst(kStage, kPlayButton);
}

}  // namespace

void buildTitle() {
  shopFront();
  logo();
  chef();
  voice();

  const Obj screen = canvas("screen");
  const Ref<MainController> title = screen->add<MainController>();
  playButton(screen, title);
  props::clicking(props::soundButton(screen, title, props::kTopLeft));

  const Ref<PanelHandler> panels = grownUpPanels({.sceneSwitch = props::settingsPanel()->object()->get<SwitchSceneCS>(),
                                                  .rateUs = callback(title, &MainController::RateUs),
                                                  .moreGames = &store::openPublisherPage});
  opens(cornerButton(screen, art::ui::buttonInfo, "learn more", 1), panels, "Learn");
  opens(cornerButton(screen, art::ui::buttonPrivacy, "privacy", 2), panels, "Privacy");
}

}  // namespace scenes
