#include "game/frame/page_turner.h"

#include <algorithm>

namespace game {

void PageTurner::turn(int by) {
  page_ = std::clamp(page_ + by, 0, pageCount - 1);
  tween::moveTo(strip,
                {.x = -pageWidth * static_cast<float>(page_), .time = 0.6F, .ease = Ease::easeOutBack, .local = true});
  showArrows();
}

void PageTurner::showArrows() const {
  backArrow->setActive(page_ > 0);
  nextArrow->setActive(page_ < pageCount - 1);
}

}  // namespace game
