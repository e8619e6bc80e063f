/*
 * Derives the strip's place and the arrows from one page number, kept in a bookmark that every
 * turner shares.
 */
#include "game/frame/page_turner.h"

#include <algorithm>

namespace game {

void PageTurner::onWake() {
  if (!bookmark_) {
    bookmark_ = Object::create("bookmark")->add<Bookmark>();
    bookmark_->object()->persist();
  }
  if (startAt) bookmark_->page = std::clamp(*startAt, 0, pageCount - 1);
  // Set without a tween, so the hub opens with its page in place: page 2 at width 10 gives -20.
  strip->setLocalPosition({stripPlace(), 0});
  showArrows();
}

void PageTurner::turn(int by) {
  bookmark_->page = std::clamp(bookmark_->page + by, 0, pageCount - 1);
  tween::moveTo(strip, {.x = stripPlace(), .time = 0.6F, .ease = Ease::easeOutBack, .local = true});
  showArrows();
}

void PageTurner::showArrows() const {
  backArrow->setActive(bookmark_->page > 0);
  nextArrow->setActive(bookmark_->page < pageCount - 1);
}

}  // namespace game
