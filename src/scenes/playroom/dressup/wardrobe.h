// The furniture of a dress-up with several parts: a rail of part buttons on the left and a wardrobe of props on the
// right, which either turn pages or scroll.
#pragma once

#include <vector>

#include "game/stages/dressup/dressup_manager.h"
#include "scenes/playroom/dressup/fitting_room.h"

namespace scenes::dressup {

inline constexpr int kPropsPerPart = 6;

// One part of the model, with its props.
struct Part {
  Obj image;
  List<Sprite> props;
  List<Sprite> onButtons;  // where the props themselves would make poor buttons
  int shownOnBadge = 0;    // the prop that stands for the part
  List<Color> colors = List<Color>(kPropsPerPart);
};

// Both build a manager for six parts, with its panels, its guide and its bindings. The scene adds the modes.
Ref<DressupManagerWOVideoAd> pagedDressup(const FittingRoom& room, const std::vector<Part>& parts);
Ref<DressupManagerWOVideoAd> scrollingDressup(const FittingRoom& room, const std::vector<Part>& parts);

}  // namespace scenes::dressup
