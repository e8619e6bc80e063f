/*
 * Steps through a shuffled list of word indexes, one per ShowDream, and sets a timer that shrinks
 * the bubble 1.4 seconds later.
 */
#include "game/frame/dream_control.h"

#include "game/frame/extension_methods.h"

namespace game {

using namespace ExtensionMethods;

void DreamControl::onStart() {
  randAry.resize(words.size());
  GenerateRandArray(randAry, words.count());
  dreamScale = dream->scale().x;
  dream->hide();
}

void DreamControl::onDisable() {
  if (dream) tween::stop(dream);
}

void DreamControl::ShowDream() {
  dreamTxt->text = words[randAry[count]];
  tween::stop(dream);
  if (!poses.empty()) {
    const Obj place = rng().pick(poses);
    SetPosition(dream, place);
    SetRotation(dream, place);
  }
  // DreamShow grows to the scale it finds, and an interrupted or finished tween leaves another
  // one, so the full size is restored first.
  dream->setScale(dreamScale);
  DreamShow(dream);
  count = (count + 1) % words.count();
  after(1.4F, &DreamControl::HideDream);
}

void DreamControl::HideDream() {
  DreamHide(dream);
}

}  // namespace game
