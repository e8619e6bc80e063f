/*
 * Sets out a plate whose servings have twins in the jug, then hands both lists to the clip that
 * tips the plate over it.
 */
#include "scenes/sweets/juicer_stage.h"

#include "scenes/props/counter.h"
#include "scenes/props/kitchen.h"

namespace scenes::juicer_stage {

void layOutPlate(JuicerStage& stage, Obj (*item)(Obj), Obj table, const Plates& plates, Obj jug, Obj jugFruit,
                 PlateLook look) {
  stage.plate2 = item(props::plate(
      kStage, {.name = "plate2", .at = {stage.places().plate.x, props::kParked}, .order = props::kToolOrder}));
  box(stage.plate2, {4, 2.4F}, {0, 0.3F}, Starts::off);
  // The servings hang from the plate's first child, so hiding it covers them all; each is also
  // hidden itself, and needs both shown to be seen.
  const Obj servings = stage.plate2->child(0);
  servings->hide();  // until the juicer comes
  // Both lists grow together, so one index means the same fruit on the plate and in the jug.
  for (const std::vector<props::Fruit>& fruit : plates) {
    stage.fruitsPlate.push_back(props::slices(servings, fruit, {{-0.78F, -0.3F}, {0.78F, -0.3F}},
                                              {.at = {0, 0.58F}, .scale = look.onPlate, .hidden = true}));
    stage.fruitsJug.push_back(props::slices(jugFruit, fruit, {{-0.5F, -0.6F}, {0.5F, -0.6F}},
                                            {.at = {0, look.inJug}, .scale = 0.8F, .hidden = true}));
  }
  // Made after the loop because it takes the lists filled there.
  animate(table, props::tipping("putFruit2", {.plate = stage.plate2,
                                              .servings = stage.fruitsPlate,
                                              .jug = jug,
                                              .mouth = look.mouth,
                                              .above = look.above,
                                              .pieces = stage.fruitsJug}));
}

}  // namespace scenes::juicer_stage
