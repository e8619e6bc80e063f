// Cutting along arrows. The fill eases towards full by a share of what is left at every contact report, so a long
// stroke cuts as well as many short ones, and a knife lifted halfway keeps its cut for the next stroke.
#include "game/levels/kitchen/knife.h"

#include <utility>

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {
namespace {

constexpr float kSlowRate = 0.009F;  // the apple
constexpr float kFastRate = 0.03F;   // the bread and the meat
constexpr float kMoveTime = 0.4F;
constexpr Vec3 kSecondCutAside{0.5F, 0};
// How far each apple piece comes away from the rest, by cut.
constexpr Vec3 kApplePieceMoves[Knife::kAppleCuts]{{1, -0.1F}, {0.6F, 0.2F}};

Obj cutLine(Obj arrow) {
  return arrow->child(0);
}

Routine nothingMore() {
  co_return;
}

}  // namespace

Knife::Knife(levelFries& kitchen)
    : vegetables(kitchen, {.knifeName = "knife3", .pays = false, .leaving = 1}), kitchen_(kitchen) {
  vegetables.links.next = [this] { return afterVegetables(); };
  kitchen.steps.knifeCome3 = [this] { return knifeCome3(); };
  kitchen.steps.cuttingDone = [this] { return cuttingDone(); };
  addRules();
}

void Knife::addRules() {
  TouchRules& rules = kitchen_.rules();
  // The apple's arrow shows only while its knife is held, as the vegetables' does.
  rules.onPress(named("knife"), [this](Obj held) {
    kitchen_.arrow->show();
    arm(kitchen_.arrow);
    pulse(held, false);
  });
  rules.onRelease(named("knife"), [this](Obj held) {
    disarm(kitchen_.arrow);
    pulse(held, true);
    tween::stop(AppleCut);
  });
  // The bread's and the meat's arrows always show; their shapes are on only while the knife is held.
  for (const auto& [name, arrow] : {std::pair{"knife4", &arrow4}, std::pair{"knife5", &arrow5}}) {
    rules.onPress(named(name), [arrow](Obj held) {
      arm(*arrow);
      pulse(held, false);
    });
    rules.onRelease(named(name), [arrow](Obj held) {
      disarm(*arrow);
      pulse(held, true);
    });
  }

  rules.onStay(named("knife"), named("arrow"), [this] { knifeRub(); });
  vegetables.addRules(rules);
  rules.onStay(named("knife4"), named("arrow4"), [this] { knifeRub4(); });
  rules.onStay(named("knife5"), named("arrow5"), [this] { knifeRub5(); });
}

bool Knife::cut(Obj tool, Obj arrow, float rate, Vec3 rest) {
  if (!kitchen_.fill(
          {.tool = tool, .target = arrow, .sound = kitchen_.knifeSound, .rate = rate, .fadesIn = {cutLine(arrow)}})) {
    return false;
  }
  slide(tool, rest, kMoveTime);
  SoundManager23::cheer();
  return true;
}

void Knife::knifeRub() {
  const Obj arrow = kitchen_.arrow;
  if (!cut(knife, arrow, kSlowRate, kKnifeRest)) return;
  int& cuts = kitchen_.itemCount;
  cutLine(arrow)->setAlpha(0);
  const Obj piece = AppleCut->child(cuts);
  piece->setPosition(piece->position() + kApplePieceMoves[cuts]);
  arrow->setPosition(arrow->position() - kSecondCutAside);
  arrow->hide();
  AppleCut->setLocalPosition({});
  tween::stop(AppleCut);
  if (++cuts >= kAppleCuts) {
    slide(knife, kKnifeGone, kMoveTime);
    kitchen_.start(kitchen_.steps.juicerCome());
  } else {
    kitchen_.start(kitchen_.steps.knifeCome());
  }
}

void Knife::knifeRub4() {
  if (!cut(knife4, arrow4, kFastRate, kKnifeRest)) return;
  cutLine(arrow4)->setAlpha(kOpaque);
  arrow4->hide();
  const Obj slices = cuttingBoard4->child(kSlices);
  cuttingBoard4->child(knife4Count)->hide();
  slices->child(knife4Count)->show();
  if (++knife4Count >= kBreadCuts) {
    // The third cut parts the last two slices at once.
    cuttingBoard4->child(kBreadCuts)->hide();
    slices->child(kBreadCuts)->show();
    kitchen_.start(kitchen_.steps.oilCome4());
  } else {
    kitchen_.start(kitchen_.steps.knifeCome4());
  }
}

void Knife::knifeRub5() {
  if (!cut(knife5, arrow5, kFastRate, kKnifeGone)) return;
  cutLine(arrow5)->setAlpha(kOpaque);
  arrow5->hide();
  const Obj meat = cuttingBoard5->child(0);
  meat->child(0)->hide();
  meat->child(1)->show();
  meat->child(2)->show();
  slide(cuttingBoard5, kMeatBoardAfter, kMoveTime);
  kitchen_.start(kitchen_.steps.stoveCome());
}

Routine Knife::afterVegetables() const {
  switch (kitchen_.dish()) {
    case levelFries::Dish::burger:
      return kitchen_.steps.stoveWorkingCome3();
    case levelFries::Dish::omelette:
      return kitchen_.steps.bowlCome4();
    case levelFries::Dish::pasta:
      return kitchen_.steps.stoveCome();
    case levelFries::Dish::sandwich:
      return kitchen_.steps.knifeCome5();
    default:
      return nothingMore();
  }
}

}  // namespace game::kitchen
