// The aquarium, whose glass is wiped clean while its fish swim behind it: a room that a scene of its own starts.
#include <array>
#include <string>

#include "art/house.h"
#include "scenes/house/house.h"
#include "scenes/props/hand.h"

namespace scenes::house {
namespace {

constexpr int kViewOrder = kCloseUpOrder;
constexpr int kSudsOrder = kViewOrder + 5;  // over the bucket, under the sponge that lies on them (at 80 once used)
constexpr float kAlgae = 0.6F;              // how thick the algae are, so that the fish show through them
constexpr Vec3 kAquariumBar{-445, -300};
constexpr float kAquariumBarScale = 0.72F;
constexpr float kCanvasScale = 1 / kCanvasUnitsPerUnit;

// The fish swim to and fro behind the dirty glass, glum, and smile once it is clean.
void addFish(Aquarium& aquarium) {
  struct Swim {
    Vec2 from, to;
    float scale, time;
  };
  // Each keeps to a lane of its own, so that none ever swims over another's face.
  constexpr std::array<Swim, 3> kSwims{{{{-2.1F, 1.4F}, {1.6F, 1.55F}, 0.9F, 6},
                                        {{2.4F, 0.3F}, {-1.2F, 0.4F}, 0.75F, 5},
                                        {{-1.0F, -0.75F}, {2.2F, -0.65F}, 0.6F, 7}}};
  for (int i = 0; i < std::ssize(kSwims); ++i) {
    const Swim& swim = kSwims.at(i);
    const Obj swimmer = group(aquarium.zoomInAq, {.name = "fish" + std::to_string(i), .at = swim.from});
    const Obj fish = sprite(swimmer, art::house::fish[i], {.scale = swim.scale, .order = kViewOrder + 2});
    const Vec2 mouth{-0.52F, -0.1F};
    const Obj glum = sprite(fish, art::house::fishMouth, {.at = mouth, .lift = 1});
    const Obj smile = sprite(fish, art::house::fishSmile, {.at = mouth, .lift = 1, .hidden = true});
    hideWhenGone(glum, aquarium.dustAqback);
    showWhenGone(smile, aquarium.dustAqback);
    // Each swims one way facing forward, turns, and swims back; the picture faces left.
    const float half = swim.time / 2;
    const float facing = swim.to.x < swim.from.x ? 1.0F : -1.0F;
    const Vec3 there{facing * swim.scale, swim.scale, 1};
    const Vec3 back{-facing * swim.scale, swim.scale, 1};
    animateOnShow(swimmer,
                  Clip("swim")
                      .position(swimmer, {{0, Vec3{swim.from.x, swim.from.y}},
                                          {half, Vec3{swim.to.x, swim.to.y}},
                                          {swim.time, Vec3{swim.from.x, swim.from.y}}})
                      .scale(fish, {{0, there}, {half - 0.01F, there}, {half, back}, {swim.time - 0.01F, back}})
                      .looping());
  }
}

}  // namespace

void layOutAquarium(level2k& level) {
  Aquarium& aquarium = level.aquarium;
  aquarium.aqBack = group(kStage, {.name = "aqBack"});
  sprite(aquarium.aqBack, art::house::aquarium, {.at = {4.6F, -1.6F}, .scale = 0.35F, .order = 20});
  for (const auto& [at, look] : {std::pair{Vec2{3.9F, -1.3F}, 0}, std::pair{Vec2{5.2F, -1.65F}, 1}}) {
    const Obj fish = sprite(aquarium.aqBack, art::house::fish[look], {.at = at, .scale = 0.3F, .order = 21});
    sprite(fish, art::house::fishMouth, {.at = {-0.52F, -0.1F}, .lift = 1});
  }

  aquarium.zoomInAq = group(kStage, {.name = "zoomInAq", .at = {Aquarium::kView.x, kParked}});
  backdrop(aquarium.zoomInAq, Aquarium::kView);
  sprite(aquarium.zoomInAq, art::house::aquarium, {.at = {0, 0.3F}, .scale = 0.85F, .order = kViewOrder + 1});
  // The tank stands on a low cabinet, below a picture on the wall.
  sprite(aquarium.zoomInAq, art::house::aquariumStand,
         {.name = "cabinet", .at = {0, 0.3F - 3.1F * 0.85F}, .scale = 0.85F, .order = kViewOrder + 1});
  sprite(aquarium.zoomInAq, art::house::frame[2],
         {.name = "picture", .at = {-6.3F, 2.0F}, .scale = 0.9F, .order = kViewOrder + 1});
  aquarium.dustAq = sprite(aquarium.zoomInAq, art::house::glassDirt,
                           {.name = "dustAqu", .at = {0, 0.3F}, .scale = 0.85F, .order = kViewOrder + 3});
  box(aquarium.dustAq, {7.6F, 4.4F}, {}, Starts::off);
  aquarium.dustAqback = group(aquarium.zoomInAq, {.name = "dustAqback"});
  for (const Vec2 at : {Vec2{-2.4F, 1.6F}, Vec2{2.6F, -0.6F}, Vec2{0.4F, 1.9F}}) {
    const auto fades =
        sprite(aquarium.dustAqback, art::house::smudge, {.at = at, .scale = 0.9F, .order = kViewOrder + 4})
            ->add<FadesWith>();
    fades->source = aquarium.dustAq;
    fades->most = kAlgae;
  }
  addFish(aquarium);
  aquarium.mirrorParticle = puffs(aquarium.zoomInAq, rgb(0xffffff), {0, 0.5F}, 5);

  // The sponge lies on a sheet of canvas units, as the step's place for it is in those. It waits on a bucket of
  // soapy water beside the cabinet, and goes back to it once the glass is clean.
  const Obj sheet = group(kStage, {.name = "spongeSheet", .at = {5.5F, 0.04F}, .scale = kCanvasScale});
  sprite(aquarium.zoomInAq, art::house::bucket, {.name = "bucket", .at = {6.15F, -2.37F}, .order = kViewOrder + 4});
  // The suds heaped on the bucket's rim, on which the sponge waits.
  sprite(aquarium.zoomInAq, art::house::foam,
         {.name = "suds", .at = {6.15F, -2.05F}, .scale = {0.74F, 0.45F}, .order = kSudsOrder});
  const Obj sponge = sprite(sheet, art::house::sponge[1],
                            {.name = "sponge",
                             .at = Aquarium::kSpongeRest,
                             .scale = kCanvasUnitsPerUnit * 1.35F,
                             .order = kViewOrder + 6,
                             .hidden = true});
  boxAround(sponge, Starts::off);
  aquarium.sponge = item(sponge);
  // The bar lies on the floor on the left, clear of the cabinet's doors.
  level.statusSlider->object()->setLocalPosition(kAquariumBar);
  level.statusSlider->object()->setScale(kAquariumBarScale);
  props::handClip(level.handIndi, "handIndiAqu",
                  {Aquarium::kView.xy() + Vec2{-2, 1.4F}, Aquarium::kView.xy() + Vec2{2, -0.6F}});
}

}  // namespace scenes::house
