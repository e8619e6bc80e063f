/*
 * Builds the exit question with the music, the audio manager, the grown-up gate, the flower
 * fountains and the ads. The exit panel comes first because it creates the music source, which is
 * then handed to the audio manager as its `bgmSrc`. The gate gets its sum, slots and keys as
 * references and callbacks, so its own class does the asking and checking. The fountains hang
 * under a tagged object, by which flowerShower finds them again later.
 */
#include "scenes/frame/persistent.h"

#include "art/people.h"
#include "art/title.h"
#include "art/ui.h"
#include "game/frame/exit_panel.h"
#include "game/frame/grown_up_gate.h"
#include "game/frame/settings_manager.h"
#include "scenes/props/ads.h"
#include "scenes/props/dialog.h"
#include "scenes/props/screen_buttons.h"
#include "sound/fx.h"
#include "sound/music.h"

namespace scenes {
namespace {

// Only `at.x` places the word; its height is fixed at -112, so the words of two answers line up
// although their buttons differ in height and scale.
Ref<Button> answer(Obj box, Sprite picture, const std::string& word, Vec2 at, float scale) {
  label(box, word, 32, {.at = {at.x, -112}, .color = props::kInk});
  return button(box, picture, {.name = word, .at = at, .scale = scale});
}

// "Stay" is drawn at 1.7 and "Leave" at 1.15, so staying is the bigger target. Both answers go
// straight to methods of the ExitPanel.
void exitQuestion(Ref<ExitPanel> panel) {
  const Obj dialog =
      veil(panel->object(), {.name = "question", .at = ExitPanel::kOffScreen, .color = props::kShade, .hidden = true});
  const Obj box = props::dialogBox(dialog, {780, 400}, "Time to go?");
  const Obj window = image(box, art::ui::tile, {.at = {-220, -12}, .size = {250, 280}});
  window->get<Image>()->rim = 50;
  image(window, art::people::chef, {.at = {0, -2}, .scale = 0.62F});
  answer(box, art::ui::buttonPlay, "Stay", {30, 10}, 1.7F)->onClick.add(panel, &ExitPanel::No);
  answer(box, art::ui::buttonQuit, "Leave", {240, -10}, 1.15F)->onClick.add(panel, &ExitPanel::ExitApplication);
}

// The sum, its slots and the pad of ten keys, in front of everything, the exit question too.
void grownUpGate() {
  constexpr Vec2 kBoxSize{900, 600};
  constexpr float kKeyStep = 140;
  constexpr Vec2 kFirstKey{-2 * kKeyStep, -72};
  const Ref<GrownUpGate> gate = canvas("GrownUpGate", Layer::system, 1)->add<GrownUpGate>();
  gate->wrongSound = audio(gate->object(), sound::fx::oops);
  gate->dialog = veil(gate->object(), {.name = "grown-up gate", .color = props::kShade, .hidden = true});
  // The veil is itself a button: a press beside the box closes the gate, just as the close button
  // does.
  gate->dialog->add<Button>()->onClick.add(gate, &GrownUpGate::Close);

  const Obj box = props::dialogBox(gate->dialog, kBoxSize, "For grown-ups");
  box->get<Image>()->blocks = true;  // a finger that misses a key does not close the gate
  props::clicking(
      button(box, art::ui::buttonClose, {.name = "close", .at = kBoxSize / 2 - Vec2{22, 22}, .scale = 1.15F}))
      ->onClick.add(gate, &GrownUpGate::Close);
  props::paragraph(box, {0, 212}, {"This opens a page outside Tiny Whisk.", "To go on, answer the sum:"});

  // The lock, the sum, the slots and the tick share this parent, while the keys hang on the box,
  // so the gate can handle the answer row apart from the pad.
  gate->answerRow = group(box, {.name = "answer"});
  image(gate->answerRow, art::ui::lock, {.at = {-380, 78}, .scale = 0.9F});
  gate->question = label(gate->answerRow, "", 76, {.name = "sum", .at = {-150, 74}, .color = props::kInk});
  // Slots are added from left to right, so `slots[0]` is the leftmost of the three. Their labels
  // start empty.
  for (const float x : {76.F, 172.F, 268.F}) {
    const Obj slot = image(gate->answerRow, art::ui::slot, {.at = {x, 78}});
    gate->slots.push_back(label(slot, "", 68, {.at = {0, 2}, .color = props::kInk}));
  }
  props::clicking(button(gate->answerRow, art::ui::buttonTick, {.name = "tick", .at = {366, 78}}))
      ->onClick.add(gate, &GrownUpGate::Tick);

  for (int digit = 0; digit <= 9; ++digit) {
    // Five keys to a row. Digit 7 gets place 6, which is column 1 of row 1, at {-140, -207}; digit
    // 0 gets place 9, the last key of the second row.
    const int place = (digit + 9) % 10;  // 1 to 9, then 0
    const Vec2 at = kFirstKey + Vec2{static_cast<float>(place % 5) * kKeyStep, static_cast<float>(place / 5) * -135};
    const Ref<Button> key = button(box, art::ui::key, {.name = log::join("key ", digit), .at = at, .scale = 1.3F});
    label(key->object(), std::to_string(digit), 50, {.at = {0, 3}, .color = rgb(0xffffff)});
    props::clicking(key)->onClick.add(gate, &GrownUpGate::Key, digit);
  }
}

// Returns the music, which is the panel's second child.
Ref<AudioSource> exitPanel() {
  const Obj object = canvas("ExitPanel", Layer::system);
  // The question must be built before the music, or the music would no longer be the second child.
  exitQuestion(object->add<ExitPanel>());
  const Ref<AudioSource> music = loopingAudio(object, sound::music::kitchen);
  music->isMusic = true;
  // Showing the object is what starts the music, so hiding it below holds the music back without a
  // separate stop.
  music->playOnShow = true;
  music->object()->hide();  // until the panel has read the sound switch
  return music;
}

void audioManager(Ref<AudioSource> music) {
  namespace fx = sound::fx;
  const Obj object = group(kStage, {.name = "AudioManager", .tag = std::string(AudioManager::kTag)});
  const Ref<AudioManager> manager = object->add<AudioManager>();
  manager->bgmSrc = music;
  manager->btnClickSrc = audio(object, fx::click);
  manager->settingClickSrc = audio(object, fx::gear);
  manager->revealSrc = audio(object, fx::reveal);
  manager->dropSrc = audio(object, fx::drop);
  manager->fireSrc = loopingAudio(object, fx::fire);
  manager->levelFinishSrc = audio(object, fx::levelUp);
  // The two particle and two one-shot sources start with a name but no sound, unlike their
  // neighbours, so they need a clip before they can be heard.
  manager->particleSrc1 = audio(object, {}, "particle 1");
  manager->particleSrc2 = audio(object, {}, "particle 2");
  manager->specialSrc1 = audio(object, {}, "one-shot 1");
  manager->specialSrc2 = audio(object, {}, "one-shot 2");
  manager->starSrc = audio(object, fx::star);
  manager->burstSrc = audio(object, fx::burst);
  manager->jumpSrc = audio(object, fx::jump);
  manager->slideSrc = audio(object, fx::slide);
  manager->BGMClips = {sound::music::kitchen};
  manager->clips = {fx::pop, fx::door, fx::type, fx::unlock, fx::ding, fx::oops};
  manager->particleClips = {fx::sparkle, fx::star, fx::burst, fx::pour, fx::sizzle, fx::whisk,
                            fx::stir,    fx::rub,  fx::shake, fx::fizz, fx::screw};

  // Music that was turned down must not blare until the first settings panel has found the manager.
  manager->BGMvolume = SettingsManager::storedMusicVolume();
  manager->soundVolume = SettingsManager::storedSoundVolume();
  // Comes last because it takes no arguments: the sources and both volumes must already be in the
  // manager for it to apply them.
  manager->VolumeControl();
}

// Two fountains, from the bottom corners.
void flowers() {
  const Obj object = group(kStage, {.name = "Flowers", .tag = std::string(FlowerParticle::kTag)});
  const Ref<FlowerParticle> shower = object->add<FlowerParticle>();
  // Both fountains lean towards the middle: the left one, at x -8, points at 58 degrees and the
  // right one, at x 8, at 122.
  for (const float side : {-1.F, 1.F}) {
    const Emitter fountain{.sprites = art::title::flower,
                           .burst = 8,
                           .rate = 26,
                           .duration = 0.6F,
                           .direction = 90 + side * 32,
                           .spread = 44,
                           .life = {1.5F, 2.1F},
                           .speed = {9, 16},
                           .gravity = 8,
                           .drag = 0.5F,
                           .size = {0.45F, 0.95F},
                           .spin = {-160, 160}};
    shower->FlowerP.push_back(particles(object, fountain, {.name = "fountain", .at = {side * 8, -5.6F}}));
    shower->FlowerP.back()->object()->add<SortingLayerOrder>();
  }
}

}  // namespace

void buildPersistent() {
  audioManager(exitPanel());
  grownUpGate();
  flowers();
  props::ads();
}

// Takes the first object with the tag, so it may be called only once buildPersistent has made the
// fountains and while they still exist.
Ref<FlowerParticle> flowerShower() {
  return world().findTagged(FlowerParticle::kTag)[0]->get<FlowerParticle>();
}

}  // namespace scenes
