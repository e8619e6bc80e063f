// The rack of stamps for the stick, and the hand that shows how they go on.
#include <optional>
#include <string>

#include "art/kitchen.h"
#include "art/slush.h"
#include "art/ui.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/hand.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"

namespace scenes::frozen {
namespace {

// Below this the stamps' rack is on its way out of view.
constexpr float kRackAway = -6;
// Where the hint's fingertip is, from the stick's own place, while stamps are put on.
constexpr Vec2 kBesideTheStick{0.5F, -0.7F};
// Where it points on a stamp's tile, from its middle.
constexpr Vec2 kOnTheStamp{0.15F, -0.15F};

}  // namespace

void layOutStamps(level5& level, const props::Kitchen& kitchen) {
  level.toppings.hangerDec =
      group(kStage, {.name = "hangerDec", .at = Toppings::kToppingPlaces.stampsAway, .order = 60});
  // Two rows of three tiles, each a fingertip wide, on a rack sized to hold them with a margin.
  constexpr Vec2 kRackMiddle{-2.2F, 0.05F};
  constexpr Vec2 kTileStep{1.86F, 1.8F};
  sprite(level.toppings.hangerDec, art::kitchen::tray, {.at = kRackMiddle, .scale = {1.07F, 1.09F}, .angle = 90});
  const List<Sprite> stamps = art::slush::stamp;
  for (int i = 0; i < stamps.count(); ++i) {
    const Vec2 at = kRackMiddle +
                    Vec2{kTileStep.x * static_cast<float>(i % 3 - 1), kTileStep.y * (0.5F - static_cast<float>(i / 3))};
    const Obj button =
        sprite(level.toppings.hangerDec, art::ui::tile,
               {.name = std::to_string(i), .tag = level5::kStampTag, .at = at, .scale = 1.1F, .lift = 1});
    sprite(button, stamps[i], {.scale = 1.3F, .lift = 1});
    box(button, {1.62F, 1.6F});
    pressable(button, {.pulses = false, .frozen = false});
  }
  level.toppings.tickBtn7 =
      props::tickButton(kitchen.hud, "tickBtn7", callback(Ref(level), &level5::tick7Press))->object();
  // Right of the glass, clear of the cones at the edge of its saucer, while the rack of stamps stands on its left.
  level.toppings.tickBtn7->setLocalPosition({330, -196});
  // Once the rack has come, before any stamp is chosen, the hand points at a stamp to choose.
  const Ref<level5> self(level);
  const auto choosing = [self] {
    const Obj stick = self->decoration.scope;
    return stick && !stick->get<Shape>()->enabled() && !tween::count(self->toppings.hangerDec) &&
           self->toppings.hangerDec->localPosition().y > kRackAway;
  };
  props::cue(
      level.toppings.hangerDec, [self, choosing] { return !self->handIndi->shown() && choosing(); },
      [hand = level.handIndi] {
        hand->setAngle(0);
        hand->show();
      });
  // While a stamp is chosen, the hand points at the stick where it leans out of the glass's shoulder, from the right,
  // so that neither the hand nor its wrist hides the crown of the glass being stamped.
  props::overruleClip(level.handIndi, [self, choosing]() -> std::optional<Vec2> {
    const Obj rack = self->toppings.hangerDec;
    const Obj stick = self->decoration.scope;
    if (!self->handIndi->shown() || !stick || rack->position().y < kRackAway) return {};
    if (choosing()) return rack->find("0")->position().xy() + kOnTheStamp;
    return stick->position().xy() + kBesideTheStick;
  });
}

}  // namespace scenes::frozen
