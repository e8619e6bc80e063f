// The peeler over the patches of a potato's or the apple's skin.
#include "game/levels/kitchen/peeling.h"

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/hint.h"

namespace game {
namespace {

constexpr Vec3 kPeeledSize{0.6F, 0.6F};
constexpr float kMoveTime = 0.4F;

}  // namespace

void Peeling::addRules(TouchRules& rules) {
  rules.onPress(named("peeler"), [this](Obj held) {
    hintAt(level_, shared_.cuttingBoard, {0, 0.5F});
    arm(held->child(0));
    pulse(held, false);
  });
  rules.onRelease(named("peeler"), [this](Obj held) {
    level_.handIndi->hide();
    disarm(held->child(0));
    pulse(held, true);
  });
  rules.onBegin(named("peelCollider"), tagged(kPotatoPatchTag), [this](Obj, Obj patch) { peelPotato(patch); });
  rules.onBegin(named("peelCollider"), tagged(kApplePatchTag), [this](Obj, Obj patch) { peelApple(patch); });
}

void Peeling::lay(Obj piece) {
  for (const Obj patch : piece->child(kPatches)->children()) {
    patch->show();
    patch->disable<SpriteMask>();
    arm(patch);
  }
  MaskCounter = 0;
}

bool Peeling::peel(Obj piece, Obj patch) {
  const int patches = piece->child(kPatches)->childCount();
  ++MaskCounter;
  level_.handIndi->hide();
  shared_.rubSound->keepPlaying();
  patch->enable<SpriteMask>();
  disarm(patch);
  level_.fillValue += 1.0F / static_cast<float>(patches);
  level_.showBar(level_.fillValue);
  return MaskCounter >= patches;
}

// The skin and its patches go, the peeler no longer moves, and the peeled piece is celebrated.
void Peeling::finish(Obj piece) {
  disarm(peeler->child(0));
  disarm(peeler);
  freeze(peeler);
  for (const Obj patch : piece->child(kPatches)->children()) {
    patch->hide();
    patch->disable<SpriteMask>();
    disarm(patch);
  }
  const Obj skin = piece->child(kSkin);
  skin->get<SpriteRenderer>()->masking = Masking::none;
  skin->hide();
  level_.clearBar();
  MaskCounter = 0;
  level_.burst();
  SoundManager23::cheer();
  level_.completion->play();
  shared_.rubSound->stop();
}

void Peeling::peelPotato(Obj collision) {
  const Obj potato = potatosP[shared_.itemCount];
  if (!peel(potato, collision)) return;
  finish(potato);
  slide(peeler, kPeelerRest, kMoveTime);
  slide(potato, potatosPPos[shared_.itemCount], kMoveTime);
  resize(potato, kPeeledSize, kMoveTime);
  if (++shared_.itemCount >= kPotatoes) {
    shared_.itemCount = 0;
    level_.start(links.allPeeled());
  } else {
    level_.start(links.nextPotato());
  }
}

void Peeling::peelApple(Obj collision) {
  const Obj apple = appleP[shared_.itemCount];
  if (!peel(apple, collision)) return;
  finish(apple);
  slide(peeler, kPeelerGone, kMoveTime);
  apple->hide();
  AppleCut->show();
  shared_.itemCount = 0;
  level_.start(links.applePeeled());
}

}  // namespace game
