// The peeler over the patches of a potato's or the apple's skin.
#include "game/levels/kitchen/peeling.h"

#include "game/levels/kitchen/kitchen.h"
#include "game/recipe/verbs.h"

namespace game::kitchen {
namespace {

constexpr Vec3 kPeeledSize{0.6F, 0.6F};
constexpr float kMoveTime = 0.4F;

}  // namespace

Peeling::Peeling(levelFries& kitchen) : kitchen_(kitchen) {
  addRules();
}

void Peeling::addRules() {
  // `k` is a reference, so the lambdas that capture it by reference hold the controller itself,
  // not a local that ends with this call.
  levelFries& k = kitchen_;
  k.rules().onPress(named("peeler"), [&k](Obj held) {
    k.hintAt(k.cuttingBoard, {0, 0.5F});
    // The blade is armed only while the peeler is held, so a peeler at rest opens no patches.
    arm(held->child(0));
    pulse(held, false);
  });
  k.rules().onRelease(named("peeler"), [&k](Obj held) {
    k.handIndi->hide();
    disarm(held->child(0));
    pulse(held, true);
  });
  k.rules().onBegin(named("peelCollider"), tagged(kPotatoPatchTag), [this](Obj, Obj patch) { peelPotato(patch); });
  k.rules().onBegin(named("peelCollider"), tagged(kApplePatchTag), [this](Obj, Obj patch) { peelApple(patch); });
}

// Must run before a piece is peeled: `peel` leaves each touched patch disarmed with its mask on,
// and the count has to start from zero.
void Peeling::lay(Obj piece) {
  for (const Obj patch : piece->child(kPatches)->children()) {
    patch->show();
    patch->disable<SpriteMask>();
    arm(patch);
  }
  MaskCounter = 0;
}

bool Peeling::peel(Obj piece, Obj patch) {
  levelFries& k = kitchen_;
  const int patches = piece->child(kPatches)->childCount();
  ++MaskCounter;
  k.handIndi->hide();
  k.rubSound->keepPlaying();
  patch->enable<SpriteMask>();
  // A disarmed patch can't be counted twice when the blade comes back over it.
  disarm(patch);
  k.fillValue += 1.0F / static_cast<float>(patches);
  k.showBar(k.fillValue);
  // The count decides, not the bar: with 10 patches each adds 0.1, and ten such float sums need
  // not reach exactly 1.
  return MaskCounter >= patches;
}

// The skin and its patches go, the peeler no longer moves, and the peeled piece is cheered.
void Peeling::finish(Obj piece) {
  levelFries& k = kitchen_;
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
  k.clearBar();
  MaskCounter = 0;
  k.cheer();
  k.rubSound->stop();
}

void Peeling::peelPotato(Obj collision) {
  levelFries& k = kitchen_;
  // `itemCount` picks both the potato and its place aside, so it is raised only after both are
  // used. The third potato takes it from 2 to 3, which ends the series and resets it.
  const Obj potato = potatosP[k.itemCount];
  if (!peel(potato, collision)) return;
  finish(potato);
  slide(peeler, kPeelerRest, kMoveTime);
  slide(potato, potatosPPos[k.itemCount], kMoveTime);
  resize(potato, kPeeledSize, kMoveTime);
  if (++k.itemCount >= kPotatoes) {
    k.itemCount = 0;
    k.start(k.fries.peelingDone());
  } else {
    k.start(k.fries.cuttingBoardCome());
  }
}

void Peeling::peelApple(Obj collision) {
  levelFries& k = kitchen_;
  const Obj apple = appleP[k.itemCount];
  if (!peel(apple, collision)) return;
  finish(apple);
  slide(peeler, kPeelerGone, kMoveTime);
  apple->hide();
  // From here on the cut apple stands in for the peeled one, as its pieces can move apart.
  k.knife.AppleCut->show();
  // The knife counts the apple's cuts in this same field and picks the piece to move by it, so it
  // must start from zero.
  k.itemCount = 0;
  k.start(k.steps.knifeCome());
}

}  // namespace game::kitchen
