#include "scenes/frame/persistent.h"

#include "art/people.h"
#include "art/title.h"
#include "art/ui.h"
#include "game/frame/exit_panel.h"
#include "game/frame/settings_manager.h"
#include "scenes/props/ads.h"
#include "scenes/props/dialog.h"
#include "sound/fx.h"
#include "sound/music.h"

namespace scenes {
namespace {

Ref<Button> answer(Obj box, Sprite picture, const std::string& word, Vec2 at, float scale) {
  label(box, word, 32, {.at = {at.x, -112}, .color = props::kInk});
  return button(box, picture, {.name = word, .at = at, .scale = scale});
}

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

// Returns the music, which is the panel's second child.
Ref<AudioSource> exitPanel() {
  const Obj object = canvas("ExitPanel", Layer::system);
  exitQuestion(object->add<ExitPanel>());
  const Ref<AudioSource> music = loopingAudio(object, sound::music::kitchen);
  music->isMusic = true;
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
  manager->particleClips = {fx::sparkle, fx::star, fx::burst};

  // Music that was turned down must not blare until the first settings panel has found the manager.
  manager->BGMvolume = SettingsManager::storedMusicVolume();
  manager->soundVolume = SettingsManager::storedSoundVolume();
  manager->VolumeControl();
}

// Two fountains, from the bottom corners.
void flowers() {
  const Obj object = group(kStage, {.name = "Flowers", .tag = std::string(FlowerParticle::kTag)});
  const Ref<FlowerParticle> shower = object->add<FlowerParticle>();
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
  flowers();
  props::ads();
}

Ref<FlowerParticle> flowerShower() {
  return world().findTagged(FlowerParticle::kTag)[0]->get<FlowerParticle>();
}

}  // namespace scenes
