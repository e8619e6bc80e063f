// The title: the little chef at her shop counter, the logo, and one big play button.
#include "art/title.h"

#include <array>

#include "art/people.h"
#include "art/ui.h"
#include "game/frame/idle_motion.h"
#include "game/frame/store_links.h"
#include "game/frame/title_screen.h"
#include "scenes/builders.h"
#include "scenes/frame/grown_up_panels.h"
#include "scenes/frame/persistent.h"
#include "scenes/props/dialog.h"
#include "scenes/props/effects.h"
#include "scenes/props/settings.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes {
namespace {

constexpr Vec2 kPlayButton{1.7F, -2.5F};
constexpr Vec2 kNoticeAt{-378, 299};  // in the canvas, beside the sound button
// The chef and the logo take turns to move, and start again after this many seconds. Between turns only the play
// button pulses, which keeps the title cheap to draw.
constexpr float kIdleLoop = 8;

void shopFront() {
  sprite(kStage, art::title::backdrop, {.layer = Layer::backdrop});
  sprite(kStage, art::title::counter, {.at = {0, -3}});
  sprite(kStage, art::title::cake, {.at = {7, -3.55F}});
  sprite(kStage, art::title::cupcake, {.at = {4.6F, -2.8F}, .scale = 0.62F});
  sprite(kStage, art::title::strawberry, {.at = {-1.75F, -3.25F}, .scale = 0.62F, .angle = 18});
  sprite(kStage, art::title::strawberry, {.at = {-0.95F, -3.42F}, .scale = 0.52F, .angle = -24});
}

// She waves her whisk, tilts her head to beam at the child, and blinks now and then. Only her arm and her head move,
// and in turn, so that most of her stays still and is not drawn again.
void chef() {
  const Obj hips = group(kStage, {.name = "chef", .at = {-6.1F, -5.2F}, .scale = 0.96F});
  const Obj body = group(hips, {.at = {0, 4.3F}});
  const Obj arm = sprite(body, art::people::chefArm, {.at = {0.84F, -1.7F}});
  sprite(body, art::people::chefCooking);
  const Obj head = sprite(body, art::people::chefHead, {.at = {0, -1.14F}});
  const Obj eyelids = sprite(head, art::people::chefBlink, {.at = {0, 1.14F}, .hidden = true});
  animateOnShow(
      hips,
      Clip("greet")
          .angle(arm, {{0, -8}, {0.45F, -22}, {0.9F, -8}, {1.35F, -22}, {1.8F, -8}})
          .angle(head, {{0, 0}, {2, 0}, {2.5F, -5}, {3.3F, -5}, {3.8F, 0}})
          .active(eyelids,
                  {{0, false}, {1.1F, true}, {1.22F, false}, {2.5F, true}, {3.3F, false}, {6.5F, true}, {6.62F, false}})
          .lasting(kIdleLoop)
          .looping());
}

// The letters hop one after another, left to right, while the cream behind them stays put.
void logo() {
  struct Letter {
    Sprite picture;
    Vec2 at;  // on the cream, in its own units
  };
  const std::array letters{Letter{art::title::tinyT, {-3.13F, 1.34F}},   Letter{art::title::tinyI, {-1.68F, 1.57F}},
                           Letter{art::title::tinyN, {-0.22F, 1.32F}},   Letter{art::title::tinyY, {1.51F, 1.12F}},
                           Letter{art::title::whiskW, {-3.15F, -1.24F}}, Letter{art::title::whiskH, {-0.74F, -1.18F}},
                           Letter{art::title::whiskI, {0.62F, -1.1F}},   Letter{art::title::whiskS, {1.83F, -1.4F}},
                           Letter{art::title::whiskK, {3.62F, -1.18F}}};
  constexpr float kFirstHop = 3.6F;
  constexpr float kNextHop = 0.16F;
  constexpr float kHeight = 0.14F;
  const Obj cream = sprite(kStage, art::title::logo, {.at = {1.9F, 1.32F}, .scale = 0.84F});
  Clip hops("hop");
  float start = kFirstHop;
  for (const Letter& letter : letters) {
    const Vec3 rest = letter.at;
    const Vec3 up = rest + Vec3{0, kHeight};
    const Vec3 bounce = rest + Vec3{0, kHeight / 5};
    hops.position(sprite(cream, letter.picture, {.at = rest}), {{0, rest},
                                                                {start, rest},
                                                                {start + 0.18F, up, Ease::easeOutQuad},
                                                                {start + 0.36F, rest, Ease::easeInQuad},
                                                                {start + 0.46F, bounce, Ease::easeOutQuad},
                                                                {start + 0.56F, rest, Ease::easeInQuad}});
    start += kNextHop;
  }
  animateOnShow(cream, hops.lasting(kIdleLoop).looping());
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

// A pale tag in the top row, where a grown-up looks for the sound and the settings, away from the faces and the
// things to play with; it touches nothing and is not pressed.
void progressNotice(Obj screen) {
  const Ref<ProgressNotice> notice = group(screen, {.name = "progress notice"})->add<ProgressNotice>();
  notice->picture = image(notice->object(), art::ui::iconNotKept,
                          {.name = "not kept", .at = kNoticeAt, .scale = 1.4F, .hidden = true});
  label(notice->picture, "Not saved", 20, {.at = {21, 1}, .color = props::kInk});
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
  progressNotice(screen);
}

}  // namespace scenes
