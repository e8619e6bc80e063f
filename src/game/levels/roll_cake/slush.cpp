// The four stirred bowls are poured into the tanks of the slush machine; a glass is chosen and filled at its taps, and
// then decorated.
#include "game/levels/roll_cake/roll_cake.h"
#include "game/levels/roll_cake/second_set.h"

#include "game/frame/motion_helpers.h"
#include "game/frame/sound_bank.h"
#include "game/stages/slush_glass.h"

namespace game {
namespace {

constexpr Vec3 kGridAside{10, 0};
constexpr float kChosen = 1.2F;

}  // namespace

void SecondSet::addSlushRules() {
  slushMachine.links = {.glass = []() -> SlushGlass& { return *DecoManager::instance; },
                        .afterTanks = [this] { return wafferCome(); },
                        .afterIce = [this] { return wafferCome(); },
                        .icePoured = [this] { level_.isToolDone = true; },
                        .chosen = [this] { popSelected = level_.itemCount; },
                        .tapsClosed = [this] { level_.isJuicerWorking = false; },
                        .afterServe = [this] { return level_.cupsCome(); }};
  slushMachine.addTankRules(level_.rules());
  slushMachine.addGlassRules(level_.rules());
  level_.rules().onPress(tagged(kCategoryTag), [this](Obj category) {
    current = category->number();
    decgridIn1();
  });
}

// A full glass goes on to the cups: the slush stage hands it back here.
void SecondSet::serveSlushStage() {
  if (!DecoManager::instance) return;
  DecoManager::instance->serve({.handIndi = level_.handIndi,
                                .tap = slushMachine.tap,
                                .hanger = hanger3,
                                .freezeTap = [](Obj closed) { freeze(closed); },
                                .slushDone = [this] { slushMachine.slushDone(); }});
}

Routine SecondSet::wafferCome() {
  co_await seconds(0.5F);
  slide(hanger3, kSlushPlaces.forGlass);
  co_await seconds(0.5F);
  slushMachine.gridWaffles->show();
  co_await seconds(1);
  level_.start(slushMachine.wafflesBlink());
}

void SecondSet::moveGridsAside(float time) const {
  for (const Obj grid : decGrids) slideInWorld(grid, level_.gridPos2->position() + kGridAside, time);
}

Routine SecondSet::decGridCome() {
  co_await seconds(0.5F);
  moveGridsAside(0.4F);
  gridBtns->show();
}

void SecondSet::decgridIn1() {
  level_.clickSound->play();
  moveGridsAside(0.5F);
  tween::moveTo(decGrids[current], {.position = level_.gridPos2->position(), .time = 0.5F, .ease = Ease::easeOutCubic});
  log::debug("currentvalue", current);
}

void SecondSet::decorateGlass(int child, const List<Sprite>& choices, bool offersTick) {
  const Obj pressed = pointer().selection;
  current = pressed->number();
  const Obj row = pressed->parent();
  for (int i = 0; i + 1 < row->childCount(); ++i) row->child(i)->setScale(1);
  pressed->setScale(kChosen);
  const Obj place = CurrentGlass->child(child);
  place->show();
  place->setSprite(choices[current]);
  level_.completion->play();
  for (const auto& particles : level_.explosion) particles->object()->setPosition(CurrentGlass->position());
  level_.burst();
  if (offersTick) tickBtnDec->show();
  SoundManager23::cheer();
}

void SecondSet::tickBtndecPress() {
  if (!takeOnce(tickBtnDec)) return;
  moveGridsAside(0.4F);
  gridBtns->hide();
  CurrentGlass->hide();
  level_.cakeEat->show();
  level_.cakeEtacome();
}

}  // namespace game
