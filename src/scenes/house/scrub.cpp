// The door's brush scrubs away the mess on the old door as it paints over it.
#include "scenes/house/house.h"

namespace scenes::house {
namespace {

// Fades and shrinks the mess, once, from the frame in which the brush paints the patch over it.
class ScrubbedAway final : public Component {
 public:
  Obj spot;

  void onLateFrame() override {
    if (gone_ >= 1) return;
    if (gone_ == 0) {
      const auto painted = spot->get<SpriteMask>();
      if (!spot->shown() || !painted || !painted->enabled()) return;
      size_ = object()->scale();
    }
    gone_ = std::min(1.0F, gone_ + (world().frameTime() / kScrubbing));
    object()->setAlpha(1 - gone_);
    object()->setScale(size_ * (1 - (0.4F * gone_)));
  }

 private:
  static constexpr float kScrubbing = 0.3F;  // s
  float gone_ = 0;
  Vec3 size_;
};

}  // namespace

void scrubbedAsPainted(Obj mess, Obj spot) {
  mess->add<ScrubbedAway>()->spot = spot;
}

}  // namespace scenes::house
