// The dough scenes: the cupcakes' and the donuts' doughs.
#include "scenes/bakery/cake_making/making.h"
#include "scenes/builders.h"

namespace scenes {

void buildCupcakeDough() {
  const auto level = cake_making::makingRoom();
  cake_making::layOutDough(*level, false);
}

void buildDonutDough() {
  const auto level = cake_making::makingRoom();
  cake_making::layOutDough(*level, true, cake_making::kDonutDough);
}

}  // namespace scenes
