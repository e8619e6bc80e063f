/*
 * Static calls reach the current bank and are skipped without one; cheers share one source, whose
 * clip is swapped before playing.
 */
#include "game/frame/sound_bank.h"

namespace game {

void SoundManager23::cheer() {
  if (instance) instance->RandomSpeakingSound();
}

void SoundManager23::play(Ref<AudioSource> SoundManager23::*source) {
  if (instance) ((*instance).*source)->play();
}

void SoundManager23::RandomSpeakingSound() {
  if (SpeakingSoundClips.empty()) return;
  SpeakingSound->clip = rng().pick(SpeakingSoundClips);
  SpeakingSound->play();
}

}  // namespace game
