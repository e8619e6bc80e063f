// Sprinkles are stamped on the cake in its cup, and then it is eaten in three bites.
#include "game/levels/roll_cake/roll_cake.h"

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
  slide(rolling.plateRool, decoratedPlate);
  const Vec3 q = toppings.gridPos2->position();
  // The sprinkle tray stops whole on the screen, its right column clear of the edge.
  tween::moveTo(decGrid, {.position = {q.x - 0.3F, q.y, q.z}, .time = 0.5F, .ease = Ease::easeOutCubic});
}

// The chosen sprinkle grows in its slot, and the others shrink back.
void level3::SelectIngredient() {
  const Obj button = pointer().selection;
  const Obj grid = button->parent()->parent();
  for (const Obj slot : grid->children()) slot->child(0)->setScale({1, 1, 0});
  button->setScale({1.2F, 1.2F, 0});
  const auto sparkle = explosion[0];
  sparkle->object()->setPosition(button->position());
  sparkle->play();
  decoration.chooseStamp(button->number(), rollDec, 0.9F);
}

void level3::SpawnIng(Vec3 at) {
  Tickbtn6->show();
  tickBtn7->show();
  decoration.sprinkle(rollDec, at);
}

void level3::Tick7Press() {
  if (!tickBtn7->shown()) return;
  tickBtn7->hide();
  Tickbtn6->setLocalPosition(kOutOfSight);
  disarm(rollDec);
  handIndi->hide();
  const Vec3 q = toppings.gridPos2->position();
  tween::moveTo(decGrid, {.position = {q.x + 11, q.y, q.z}, .time = 0.5F, .ease = Ease::easeOutCubic});
  cakeEtacome();
}

}  // namespace game
