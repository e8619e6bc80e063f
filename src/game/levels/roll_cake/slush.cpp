// The four stirred bowls are poured into the tanks of the slush machine; a glass is chosen and filled at its taps, and
// then decorated.
#include "game/levels/roll_cake/roll_cake.h"

#include "game/frame/motion_helpers.h"
#include "game/frame/sound_bank.h"
#include "game/stages/slush_glass.h"

namespace game {
namespace {

constexpr Vec3 kGridAside{10, 0};
constexpr float kChosen = 1.2F;

}  // namespace

void level3::addSlushRules() {
  slushMachine.links = {.glass = []() -> SlushGlass& { return *DecoManager::instance; },
                        .afterTanks = [this] { return wafferCome(); },
                        .afterIce = [this] { return wafferCome(); },
                        .icePoured = [this] { isToolDone = true; },
                        .chosen = [this] { popSelected = itemCount; },
                        .tapsClosed = [this] { isJuicerWorking = false; },
                        .afterServe = [this] { return cupsCome(); }};
  slushMachine.addTankRules(rules_);
  slushMachine.addGlassRules(rules_);
  rules_.onPress(tagged(kCategoryTag), [this](Obj category) {
    current = category->number();
    decgridIn1();
  });
}

// A full glass goes on to the cups: the slush stage hands it back here.
void level3::serveSlushStage() {
  if (!DecoManager::instance) return;
  DecoManager::instance->serve({.handIndi = handIndi,
                                .tap = slushMachine.tap,
                                .hanger = hanger3,
                                .freezeTap = [](Obj closed) { freeze(closed); },
                                .slushDone = [this] { slushMachine.slushDone(); }});
}

Routine level3::wafferCome() {
  co_await seconds(0.5F);
  slide(hanger3, kSlushPlaces.forGlass);
  co_await seconds(0.5F);
  slushMachine.gridWaffles->show();
  co_await seconds(1);
  start(slushMachine.wafflesBlink());
}

void level3::moveGridsAside(float time) const {
  for (const Obj grid : decGrids) slideInWorld(grid, gridPos2->position() + kGridAside, time);
}

Routine level3::decGridCome() {
  co_await seconds(0.5F);
  moveGridsAside(0.4F);
  gridBtns->show();
}

void level3::decgridIn1() {
  clickSound->play();
  moveGridsAside(0.5F);
  tween::moveTo(decGrids[current], {.position = gridPos2->position(), .time = 0.5F, .ease = Ease::easeOutCubic});
  log::debug("currentvalue", current);
}

void level3::decorateGlass(int child, const List<Sprite>& choices, bool offersTick) {
  const Obj pressed = pointer().selection;
  current = pressed->number();
  const Obj row = pressed->parent();
  for (int i = 0; i + 1 < row->childCount(); ++i) row->child(i)->setScale(1);
  pressed->setScale(kChosen);
  const Obj place = CurrentGlass->child(child);
  place->show();
  place->setSprite(choices[current]);
  completion->play();
  for (const auto& particles : explosion) particles->object()->setPosition(CurrentGlass->position());
  burst();
  if (offersTick) tickBtnDec->show();
  SoundManager23::cheer();
}

void level3::tickBtndecPress() {
  if (!takeOnce(tickBtnDec)) return;
  moveGridsAside(0.4F);
  gridBtns->hide();
  CurrentGlass->hide();
  cakeEat->show();
  cakeEtacome();
}

}  // namespace game
