/*
 * Leads from the title to the selection scene a second after the play button, and plays sounds
 * found by the name of their object.
 */
#include "game/frame/title_screen.h"

#include "game/frame/store_links.h"

namespace game {

void MainController::onStart() {
  instance = this;
  playPart->stop();
}

void MainController::ToSelection() {
  playPart->play();
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlayAudio("touch");
  start(goToSelection());
}

Routine MainController::goToSelection() {
  co_await seconds(1);
  loadScene("selection");
}

void MainController::RateUs() {
  store::openAppPage();
}

void SoundManager::PlayAudio(std::string_view AudioName) {
  if (const Ref<AudioSource> source = named(AudioName)) source->keepPlaying();
}

void SoundManager::StopAudio(std::string_view AudioName) {
  if (const Ref<AudioSource> source = named(AudioName)) source->stop();
}

void SoundManager::speakingSound() {
  if (speakingClips.empty()) return;
  audioSource->clip = rng().pick(speakingClips);
  audioSource->play();
}

// The first match wins when two objects share a name, and no match gives an empty Ref, which
// PlayAudio and StopAudio test before use.
Ref<AudioSource> SoundManager::named(std::string_view name) const {
  for (const Ref<AudioSource> source : Audios) {
    if (source->object()->name == name) return source;
  }
  return {};
}

}  // namespace game
