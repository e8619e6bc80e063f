#include "scenes/props/highlights.h"

#include "art/effects.h"
#include "game/frame/motion_helpers.h"
#include "game/recipe/drag_tool.h"
#include "scenes/props/counter.h"
#include "scenes/props/narrow_stage.h"

namespace scenes::props {
namespace {

bool isOnOffer(Object& thing) {
  const Ref<DragTool> tool = thing.get<DragTool>();
  if (!tool || tool->isStop || tool->isDone || !thing.get<Shape>()->enabled()) return false;
  // On a narrow stage, what is still behind a wall, on its way in, is not marked on the wall.
  const std::optional<Rect> view = NarrowStage::view();
  return !view || view->contains(thing.get<Shape>()->outline().bounds.centre());
}

bool isPulsing(Object& thing) {
  const Ref<ScaleHelper2> pulse = thing.get<ScaleHelper2>();
  return pulse && pulse->enabled() && isOnOffer(thing);
}

// Takes its particle system from one offered item to the next.
class Twinkles final : public Component {
 public:
  void onLateFrame() override {
    constexpr int kFramesBetween = 14;
    constexpr float kGoesWith = 0.1F;  // seconds that the twinkle lingers once its item is taken
    const Ref<ParticleSystem> sparks = object()->get<ParticleSystem>();
    // The twinkle marks where the item is: taken away or put away, it goes too, so that none is left where nothing
    // waits.
    if (marked_ && (pointer().held() == marked_ || !marked_->active())) {
      sparks->shorten(kGoesWith);
      marked_ = {};
    }
    if (pointer().isDown() || ++frames_ % kFramesBetween != 0) return;
    // A knife is still on offer while the next fruit is to be chosen, but only the fruits pulse.
    List<Obj> offered = world().findAll(isPulsing);
    if (offered.empty()) offered = world().findAll(isOnOffer);
    if (offered.empty()) return;

    marked_ = offered[frames_ / kFramesBetween % offered.count()];
    const Rect bounds = marked_->get<Shape>()->outline().bounds;
    object()->setPosition(bounds.centre());
    sparks->emitter.area = bounds.size() * 0.85F;
    sparks->play();
  }

 private:
  int frames_ = 0;
  Obj marked_;
};

// It stays with an item that a step carries on from the hand, into the oven or the fridge, unless the item leaves.
class FollowsWork final : public Component {
 public:
  void onLateFrame() override {
    if (const Obj held = pointer().held(); held && !held->get<DragTool>()) {
      item_ = {};
      lastHeldAt_ = {};
    } else if (held && held->get<Shape>()->enabled()) {
      item_ = held;
      lastHeldAt_ = held->position().xy();
    }
    object()->setPosition(isOnStage(item_) ? item_->position().xy() : lastHeldAt_);
  }

 private:
  Obj item_;
  Vec2 lastHeldAt_;
};

}  // namespace

void twinkleOnOfferedItems() {
  particles(kStage,
            {.sprites = {art::effects::twinkle},
             .burst = 1,
             .duration = 0.05F,
             .life = {0.7F, 0.9F},
             .speed = {0.1F, 0.3F},
             .size = {0.85F, 1.3F},
             .endSize = 0.3F,
             .fade = 0.4F},
            {.name = "twinkles", .layer = Layer::particle})
      ->object()
      ->add<Twinkles>();
}

Obj whereTheWorkIs() {
  const Obj spot = group(kStage, {.name = "workSpot"});
  spot->add<FollowsWork>();
  return spot;
}

}  // namespace scenes::props
