// Sprinkles are stamped on the cake in its cup, and then it is eaten in three bites.
#include "game/levels/roll_cake/roll_cake.h"

#include "game/frame/sound_bank.h"

namespace game {
namespace {

constexpr Vec3 kOutOfSight{-500, -9220};

}  // namespace

void level3::addServingRules() {
  rules_.onPress(named("rollDec"), [this] { SpawnIng(pointer().position()); });
  eating.addRules(rules_);
}

Routine level3::decgridCome() {
  co_await seconds(0.5F);
  rollDec->show();
  slide(plateRool, {-0.39F, 0.44F});
  const Vec3 q = gridPos2->position();
  tween::moveTo(decGrid, {.position = {q.x + 0.3F, q.y, q.z}, .time = 0.5F, .ease = Ease::easeOutCubic});
}

void level3::SelectIngredient() {
  const Obj button = pointer().selection;
  decoration.CurrentIng = button->number();
  const Obj grid = button->parent()->parent();
  for (const Obj slot : grid->children()) slot->child(0)->setScale({1, 1, 0});
  button->setScale({1.2F, 1.2F, 0});
  decoration.decApplySound->play();
  const auto sparkle = explosion[0];
  sparkle->object()->setPosition(button->position());
  sparkle->play();
  pointAt(rollDec, 0.9F);
  arm(rollDec);
}

void level3::SpawnIng(Vec3 at) {
  Tickbtn6->show();
  handIndi->hide();
  temp = decoration.stamp(rollDec, at);
  tickBtn7->show();
  SoundManager23::cheer();
}

void level3::Tick7Press() {
  if (!tickBtn7->shown()) return;
  tickBtn7->hide();
  Tickbtn6->setLocalPosition(kOutOfSight);
  disarm(rollDec);
  handIndi->hide();
  const Vec3 q = gridPos2->position();
  tween::moveTo(decGrid, {.position = {q.x + 11, q.y, q.z}, .time = 0.5F, .ease = Ease::easeOutCubic});
  cakeEtacome();
}

}  // namespace game
