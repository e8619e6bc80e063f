// The bowl's road differs by dish: the burger's goes straight to the shakers, the omelette cracks two eggs and adds
// cheese first, and the potato and egg pieces crack one egg and pour all five shakers, from the first.
#include "game/levels/kitchen/bowl.h"

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {
namespace {

constexpr Vec3 kEggIn{5, -0.45F};
constexpr Vec3 kCheesePlateIn{4, -0.77F};
constexpr Vec3 kCheesePlateGone{4, -10.77F};
constexpr Vec3 kShakerIn{4.75F, -0.22F};
constexpr Vec2 kHintOverBowl{-0.4F, 1.8F};
constexpr float kEggSettles = 1.2F;  // from the crack to the cheer

enum BowlChild { kFirstEgg, kCheese, kCheeseFalls = 2 };

}  // namespace

Bowl::Bowl(levelFries& kitchen) : kitchen_(kitchen) {
  Steps& steps = kitchen.steps;
  steps.bowlCome = [this] { return bowlCome(); };
  steps.eggCome = [this] { return eggCome(); };
  steps.plateCheezCome = [this] { return plateCheezCome(); };
  steps.saltMCome = [this] { return saltMCome(); };
  steps.mixerCome = [this] { return mixerCome(); };
  addRules();
}

void Bowl::addRules() {
  TouchRules& rules = kitchen_.rules();
  rules.onPress(named("egg"), [this](Obj held) {
    kitchen_.hintIntoBowl();
    arm(kitchen_.bowl);
    pulse(held, false);
  });
  rules.onRelease(named("egg"), [this](Obj held) {
    kitchen_.handIndi->hide();
    disarm(kitchen_.bowl);
    pulse(held, true);
  });
  rules.onStay(named("egg"), named("bowl"), [this] { eggCrackFun(); });

  rules.onPress(named("cheez"), [this](Obj held) {
    kitchen_.hintAt(kitchen_.bowl, kHintOverBowl);
    arm(kitchen_.bowl);
    pulse(held, false);
  });
  rules.onRelease(named("cheez"), [this](Obj held) {
    kitchen_.handIndi->hide();
    disarm(kitchen_.bowl);
    pulse(held, true);
  });
  rules.onBegin(named("cheez"), named("bowl"), [this] { cheezMoveFun(); });
}

Routine Bowl::bowlCome() {
  slide(kitchen_.bowl, kBowlIn);
  co_await seconds(0.4F);
  if (kitchen_.dish() == levelFries::Dish::burger) {
    kitchen_.pours.saltsMCount = 1;
    kitchen_.start(saltMCome());
  } else {
    kitchen_.start(eggCome());
  }
}

Routine Bowl::eggCome() {
  return bringIn(egg, kEggIn, 0.1F, 0.4F);
}

// Its first stage ends the contact, so one touch cracks one egg.
void Bowl::eggCrackFun() {
  kitchen_.start(eggCrack());
}

Routine Bowl::eggCrack() {
  const bool omelette = kitchen_.dish() == levelFries::Dish::omelette;
  const char* clip = kitchen_.dish() == levelFries::Dish::potatoEgg ? "eggMove" : "eggMove2";
  co_await kitchen_.dropByClip(egg, kitchen_.bowl, clip, eggCrackSound, kEggSettles);
  SoundManager23::cheer();
  if (iseggTurn2) kitchen_.bowl->child(kFirstEgg)->child(0)->show();
  if (omelette && !iseggTurn2) {
    // The second egg comes whole from beside the first.
    egg->setPosition(egg2->position());
    egg->enable<SpriteRenderer>();
    for (const Obj part : egg->children()) part->disable<SpriteRenderer>();
    iseggTurn2 = true;
    kitchen_.start(eggCome());
  } else if (omelette) {
    kitchen_.start(plateCheezCome());
  } else {
    kitchen_.start(saltMCome());
  }
}

Routine Bowl::plateCheezCome() {
  co_await seconds(0.4F);
  slide(plateCheez, kCheesePlateIn);
  offer(cheez);
}

void Bowl::cheezMoveFun() {
  kitchen_.start(cheezMove());
}

// The cheese comes over where it falls, read afresh for each drop, so it follows the bowl; there it crumbles down into
// the bowl, shrinking away as the grated cheese gathers on the eggs, so no whole wedge is left hanging over the rim.
Routine Bowl::cheezMove() {
  RecipeLevel::drop(cheez, kitchen_.bowl);
  co_await seconds(0.1F);
  const Obj falls = kitchen_.bowl->child(kCheeseFalls);
  kitchen_.dragSound->play();
  slideInWorld(cheez, falls->position() + Vec3{0, 1.2F}, 0.3F);
  co_await seconds(0.3F);
  const Obj grated = kitchen_.bowl->child(kCheese);
  const Vec3 full = grated->scale();
  grated->setScale(full * 0.4F);
  grated->show();
  tween::scaleTo(grated, full, 0.5F);
  tween::scaleTo(cheez, cheez->scale() * 0.1F, 0.5F);
  slideInWorld(cheez, falls->position(), 0.5F);
  co_await seconds(0.5F);
  cheez->hide();
  co_await seconds(0.3F);
  kitchen_.cheer();
  slide(plateCheez, kCheesePlateGone);
  kitchen_.pours.saltsMCount = 1;
  kitchen_.start(saltMCome());
}

Routine Bowl::saltMCome() {
  co_await seconds(0.8F);
  Pours& pours = kitchen_.pours;
  pours.saltM = pours.saltsM[pours.saltsMCount];
  slide(pours.saltM, kShakerIn);
  co_await seconds(0.4F);
  offer(pours.saltM);
}

Routine Bowl::mixerCome() {
  const Obj mixer = kitchen_.stirring.mixer;
  slide(mixer, kMixerIn);
  co_await seconds(0.5F);
  offer(mixer);
}

}  // namespace game::kitchen
