// Five fruits are cut, and go into the juicer's jug with powder, water, sugar and crushed ice.
#include "game/levels/slush/slush.h"

namespace game {

void level1::addJuiceRules() {
  cutting.addRules(rules_);
  cutting.links.next = [this] { return filling.juicerCome(); };

  filling.addRules(rules_, jugJuicer, {.name = "wrapper", .tilt = JugFilling::kPouringTilt, .streamChild = kIceStream},
                   [this](Obj) { pointAt(juicer, 2.8F); });
  // The contact may call icePour again and again while it lasts. Only a call in which pourIn
  // returns true starts the next step.
  rules_.onStay(named("wrapper"), named("jugJuicer"), [this] { icePour(); });

  // The anvil is built when the ice stage asks for it, so the bag's children are not looked up in
  // the constructor, where these rules are added.
  ice.links.anvil = [this] {
    return IceStage::Anvil{.hint = wrapper,
                           .target = wrapper,
                           .fadesIn = {wrapper->child(kCrushedIce)},
                           .fadesOut = {wrapper->child(kWholeIce)},
                           .shakes = wrapper};
  };
  ice.links.crushed = [this] { wrapper->setLocalPosition(kIceBagPlace); };
  ice.links.afterCrushing = [this] { return wrapperBlink(); };
  ice.addRules(rules_);
}

// Follows the jug filling. The hammer is offered last, once the bag has had half a second to slide
// under it.
Routine level1::hammerBlink() {
  co_await seconds(0.5F);
  slide(ice.hammer, kIcePlaces.hammer);
  co_await seconds(0.5F);
  slide(wrapper, kIceBagPlace);
  co_await seconds(0.5F);
  offer(ice.hammer);
}

Routine level1::wrapperBlink() {
  co_await seconds(0.5F);
  slide(ice.hammer, kIcePlaces.hammerGone);
  co_await seconds(0.5F);
  offer(wrapper);
}

void level1::icePour() {
  if (juicing().pourIn(wrapper, streamOf(wrapper, kIceStream), powderound, Juicing::kIceLayer, JugFilling::kPourerAway))
    start(juicerIndi());
}

}  // namespace game
