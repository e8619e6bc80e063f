// The cakes' oven door, let down onto the counter while the tin goes in and comes out.
#include "art/oven.h"
#include "scenes/sweets/cake_steps/cake_steps.h"

namespace scenes::cake {
namespace {

class ShowsItsInsideWhenDown final : public Component {
 public:
  Sprite shut;
  Sprite down;
  void onLateFrame() override {
    const bool isDown = object()->scale().y < 0;
    if (isDown == down_) return;
    down_ = isDown;
    object()->setSprite(isDown ? down : shut);
  }

 private:
  bool down_ = false;
};

}  // namespace

void showTheDoorLaidDown(const OvenBake& oven) {
  const auto shows = oven.OvenDoor->add<ShowsItsInsideWhenDown>();
  shows->shut = art::oven::door;
  shows->down = art::oven::doorLaid;
}

}  // namespace scenes::cake
