#include "scenes/props/chef.h"

#include "art/people.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/staging.h"

namespace scenes::props {
namespace {

constexpr Vec2 kWaist{-6.95F, -5.3F};
constexpr Vec2 kPicture{0, 2.55F};
constexpr Rect kFace{{-1.1F, -0.8F}, {1.1F, 1.25F}};  // of her picture, from the chin to the top of the hair
constexpr float kPatience = 1.2F;  // so that she does not bob up between two things that need her corner
// She sways for four seconds in every this many and stands still in between, since she is large to draw again.
constexpr float kSwayLoop = 16;

}  // namespace

void chef(const RecipeLevel& level, std::function<bool()> cornerIsTaken, bool fromTheStart) {
  const Obj waist = group(kStage, {.name = "chef", .at = kWaist, .scale = 0.88F, .layer = Layer::backdrop, .order = 1});
  animateOnShow(waist, Clip("sway").angle(waist, {{0, 0.5F}, {2, -2}, {4, 0.5F}}).lasting(kSwayLoop).looping());
  comesUpWhile(
      waist, [taken = std::move(cornerIsTaken)] { return !taken(); }, kPatience, fromTheStart);

  const Obj girl = sprite(waist, art::people::chef, {.at = kPicture});
  declare(girl, StagingKind::face, kFace);
  const Vec2 hop = kPicture + Vec2{0, 0.3F};
  animate(girl, Clip("cheer")
                    .sprite(girl, {{0, art::people::chefCheering}, {1.3F, art::people::chef}})
                    .position(girl, {{0, kPicture}, {0.25F, hop}, {0.55F, kPicture}, {0.8F, hop}, {1.1F, kPicture}}));
  cue(
      girl, [fanfare = level.completion] { return fanfare->isPlaying(); }, [girl] { girl->get<Animation>()->play(); });
}

void chefInFrontWhile(std::function<bool()> when, int order) {
  for (const Obj& waist : world().roots()) {
    if (waist->name != "chef") continue;
    cue(waist, when, [waist, order] {
      waist->setLayer(Layer::items);
      waist->setOrder(order);
    });
    cue(
        waist, [when] { return !when(); },
        [waist, layer = waist->layer(), was = waist->order()] {
          waist->setLayer(layer);
          waist->setOrder(was);
        });
  }
}

bool chefIsUp() {
  constexpr float kNearly = 0.05F;
  for (const Obj& waist : world().roots()) {
    if (waist->name == "chef") return waist->shown() && waist->localPosition().y > kWaist.y - kNearly;
  }
  return false;
}

}  // namespace scenes::props
