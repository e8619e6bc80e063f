/*
 * Runs the filling as a chain in which each finished step starts the next. The plate's contact
 * with the jug drops the fruit in and brings the powder, and a pour that fills its layer starts
 * whatever follows it. The contacts arrive through the rules added here.
 */
#include "game/recipe/jug_filling.h"

namespace game {

void JugFilling::addRules(TouchRules& rules, const Obj& jugJuicer, Pourer ice, std::function<void(Obj)> hint) {
  // The handlers keep a pointer to this object and a reference to jugJuicer, so both must outlive
  // the rules.
  addPourers(level_, rules, jugJuicer, "jugJuicer",
             {{.name = "plate2", .carried = true, .pours = [this] { fruitMoveFun(); }},
              {.name = "powder", .tilt = kPouringTilt, .pours = [this] { powderPourFun(); }},
              {.name = "jug", .tilt = kPouringTilt, .liquid = true, .pours = [this] { waterPourFun(); }},
              {.name = "sugar", .tilt = kPouringTilt, .pours = [this] { sugarPourFun(); }},
              std::move(ice)},
             {.show =
                  [this, hint = std::move(hint)](Obj item) {
                    juicing_().openLid(true);
                    hint(item);
                  },
              .hide = [this](Obj) { juicing_().openLid(false); }});
}

Routine JugFilling::juicerCome() {
  co_await seconds(0.9F);
  plate2->child(0)->show();
  slide(juicing_().juicer, kJuicerPlace);
  co_await seconds(0.5F);
  level_.start(plateFruitBlink());
}

Routine JugFilling::fruitMove() {
  co_await level_.dropByClip(plate2, juicing_().jug, "putFruit", level_.dragSound, 1.3F);
  level_.start(powderCome());
}

// After the powder, for example, 0.4 s pass before it slides off, then 0.8 s before the jug comes.
Routine JugFilling::nextPourer(Obj before, float gap, Obj next, float settle) {
  co_await seconds(kPourerLead);
  slide(before, kPourerAway);
  co_await bringIn(next, kPourerPlace, gap, settle);
}

bool JugFilling::pour(Obj tool, Ref<AudioSource> sound, Juicing::JugChild layer, Vec3 rest) const {
  return juicing_().pourIn(tool, streamOf(tool), std::move(sound), layer, rest);
}

}  // namespace game
