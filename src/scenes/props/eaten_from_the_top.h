// Food that is eaten from the top down, so that nothing on it is left standing on air.
#pragma once

#include <vector>

#include "scenes/stage.h"

namespace scenes::props {

// A cake or a burger is eaten from the top down. Wherever a finger bites in a column, the mouthful comes off the
// highest part of it that is left, so that the crown, the fruit and the glaze go first and nothing is left standing on
// air. The spots of a column trade places: those eaten keep to its top, those left to its bottom, where the cake still
// is.
class EatenFromTheTop final : public Component {
 public:
  std::vector<std::vector<Obj>> columns;  // each column's spots
  std::vector<std::vector<Vec3>> places;  // and the places in it, from the bottom up

  void onLateFrame() override {
    for (std::size_t column = 0; column < columns.size(); ++column) {
      std::vector<Obj> order;
      for (const bool eaten : {false, true}) {
        for (const Obj& spot : columns[column]) {
          if (spot->get<SpriteMask>()->enabled() == eaten) order.push_back(spot);
        }
      }
      for (std::size_t row = 0; row < order.size(); ++row) {
        if (order[row]->localPosition() != places[column][row]) order[row]->setLocalPosition(places[column][row]);
      }
    }
  }
};

}  // namespace scenes::props
