#include "scenes/props/doll.h"

#include "art/doll_cake.h"
#include "art/props.h"
#include "scenes/props/staging.h"

namespace scenes::props {
namespace {

// Over the skirt, from the waist down, so that a stroke from top to bottom finds them all.
// Few and wide, so that each is a target a small finger finds: two at the waist and three along the hem.
const std::vector<Vec2> kSpots{{{-1.0F, -1.3F}, {1.0F, -1.3F}, {-2.0F, -2.7F}, {0, -2.8F}, {2.0F, -2.7F}}};
constexpr float kSpotSize = 1.25F;                      // each mask covers a fifth of the skirt
constexpr float kSpotTarget = 2.15F;                    // across, in her units: about as wide as a fingertip and a half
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
  pipingSpots(group(doll, {.name = "spots", .lift = 2}), kSpots, kSpotSize, kSpotTarget);
  return doll;
}

void pipingSpots(Obj holder, const std::vector<Vec2>& places, float size, float target) {
  const float markAcross = sizeOf(art::props::spotMark).x;
  // What the spots lie on is what a cone's cream lands in.
  declareAlso(holder->parent(), StagingKind::pourTarget);
  for (const Vec2 place : places) {
    const Obj spot = group(holder, {.name = "spot", .tag = kSpotTag, .at = place, .scale = size, .hidden = true});
    const auto mask = spot->add<SpriteMask>();
    mask->sprite = art::props::spot;
    mask->setEnabled(false);
    const float reach = target > 0 ? target / 2 / size : kSpotReach * sizeOf(art::props::spot).x;
    circle(spot, reach, {}, Starts::off);
    const float mark = target > 0 ? target / markAcross : 1;
    sprite(spot, art::props::spotMark, {.scale = mark / size, .hidden = true});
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
