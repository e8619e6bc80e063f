#include "scenes/props/doll.h"

#include "art/doll_cake.h"
#include "art/props.h"
#include "scenes/props/staging.h"

namespace scenes::props {
namespace {

// Over the skirt, from the waist down, so that a stroke from top to bottom finds them all.
const std::vector<Vec2> kSpots{{{0, -0.45F},
                                {-0.95F, -1.2F},
                                {0, -1.25F},
                                {0.95F, -1.2F},
                                {-1.7F, -2},
                                {-0.6F, -2.05F},
                                {0.6F, -2.05F},
                                {1.7F, -2},
                                {-2.2F, -2.8F},
                                {-0.8F, -2.9F},
                                {0.8F, -2.9F},
                                {2.2F, -2.8F}}};
constexpr float kSpotReach = 0.23F;                     // of a spot's size
constexpr Rect kFace{{-0.92F, 1.74F}, {0.92F, 3.75F}};  // of her picture, from the chin to the bow in her hair

// A spot's mark says where the cone should go, for as long as the spot waits for it.
class MarkWhileOpen final : public Component {
 public:
  void onLateFrame() override { object()->child(0)->setActive(object()->get<Shape>()->enabled()); }
};

}  // namespace

Obj doll(Obj parent, Sprite dress, const Pose& pose) {
  const Obj doll = group(parent, pose);
  declare(sprite(doll, art::doll_cake::doll), StagingKind::face, kFace);
  sprite(doll, dress, {.name = "dress", .lift = 1})->get<SpriteRenderer>()->masking = Masking::inside;
  pipingSpots(group(doll, {.name = "spots", .lift = 2}), kSpots, 1);
  return doll;
}

void pipingSpots(Obj holder, const std::vector<Vec2>& places, float size) {
  // What the spots lie on is what a cone's cream lands in.
  declareAlso(holder->parent(), StagingKind::pourTarget);
  for (const Vec2 place : places) {
    const Obj spot = group(holder, {.name = "spot", .tag = kSpotTag, .at = place, .scale = size, .hidden = true});
    const auto mask = spot->add<SpriteMask>();
    mask->sprite = art::props::spot;
    mask->setEnabled(false);
    circle(spot, kSpotReach * sizeOf(art::props::spot).x, {}, Starts::off);
    sprite(spot, art::props::spotMark, {.scale = 1 / size, .hidden = true});
    spot->add<MarkWhileOpen>();
  }
}

Obj dressedDoll(Obj parent, Sprite dress, const Pose& pose) {
  const Obj doll = group(parent, pose);
  sprite(doll, dress, {.name = "skirt", .lift = 1});
  declare(sprite(doll, art::doll_cake::doll), StagingKind::face, kFace);
  return doll;
}

}  // namespace scenes::props
