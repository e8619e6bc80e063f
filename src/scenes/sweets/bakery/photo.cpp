// The photo of the cake to make, taped to the wall, and the camera that takes it.
#include "art/bakery.h"
#include "game/recipe/verbs.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/sweets/bakery/bakery.h"
#include "sound/voice.h"

namespace scenes::bakery {
namespace {

using props::kParked;

// Once the photo that was taken has gone down, a small print of it stays taped to the wall at the left, through the
// whole bake, and moves along the wall to beside the finished cake at the end, so that the child can hold the two side
// by side.
class KeepsThePhoto final : public Component {
 public:
  Obj taken;
  Obj kept;

  Obj diners;  // once they come, the print is moved along the wall to beside the cake they eat

  void onLateFrame() override {
    if (kept->shown()) {
      if (!beside_ && diners && diners->shown()) {
        beside_ = true;
        slide(kept, kBesideTheCake, 0.6F);
      }
      return;
    }
    // The photo is up on the wall above this height, and on its way down below half of its parking depth.
    constexpr float kUp = -1;
    const float y = taken->localPosition().y;
    if (y > kUp) up_ = true;
    if (up_ && y < kParked / 2) kept->show();
  }

 private:
  static constexpr Vec3 kBesideTheCake{-3.3F, 1.15F};
  bool up_ = false;
  bool beside_ = false;
};

// The photo's card, with the cake on its board in it.
Obj photoCard(Obj parent, const Pose& pose) {
  const Obj card = group(parent, pose);
  // A soft shadow on the wall behind it, where it is taped.
  sprite(card, art::bakery::photoFrame, {.at = {0.1F, -0.12F}, .color = rgb(0x000000), .alpha = 0.12F, .lift = -1});
  sprite(card, art::bakery::photoFrame, {});
  sprite(card, art::bakery::cakeBoard, {.at = {0, -0.05F}, .scale = 0.64F, .lift = 1});
  sprite(card, art::bakery::cake, {.at = {0, -0.05F}, .scale = 0.64F, .lift = 1});
  return card;
}

}  // namespace

// A photo of the cake to make, in a frame, with the button that takes it: a flash, and the photo is kept.
void layOutPhoto(level9& level, const props::Kitchen& kitchen) {
  // The photo is taped to the wall above the counter, and the camera stands on the counter below it.
  constexpr float kOnTheWall = 1.4F;
  const Obj wall = group(kStage, {.name = "photoWall", .at = {0, kOnTheWall}});
  // the cake that is made, on its board
  const Obj frame = photoCard(wall, {.name = "zoomInPic", .at = {-2.46F, kParked}, .order = 70});
  const Obj flash =
      sprite(frame, art::bakery::photoFrame, {.name = "flash", .color = rgb(0xffffff), .alpha = 0, .lift = 3});
  level.zoomInPic = frame;
  // Large enough for a small hand to press, standing on the counter right of the mat.
  constexpr float kCamera = 1.35F;
  const Obj camera = sprite(frame, art::bakery::camera,
                            {.name = "btnPc", .at = {6.1F, -0.45F - kOnTheWall}, .scale = kCamera, .lift = 4});
  props::shadow(camera, -0.75F, 1.9F);
  box(camera, {1.8F, 1.5F}, {}, Starts::off);
  level.btnPc = kKit.item(camera, {});
  animate(level.tableItems, Clip("picLoad")
                                .uniformScale(camera, {{0, kCamera}, {0.2F, 0.85F * kCamera}, {0.4F, kCamera}})
                                .alpha(flash, {{0.1F, 0}, {0.15F, 0.8F}, {0.28F, 0}})
                                .lasting(3));
  props::soundCue(
      kitchen.sounds, [camera] { return camera->get<Shape>()->enabled(); }, sound::voice::letsCook);
  const auto keeps = wall->add<KeepsThePhoto>();
  keeps->diners = level.characters.empty() ? Obj{} : level.characters[0];
  keeps->taken = frame;
  keeps->kept = photoCard(kStage, {.name = "keptPhoto",
                                   .at = {-4.5F, 1.7F},
                                   .scale = 0.45F,
                                   .angle = -6,
                                   .layer = Layer::backdrop,
                                   .order = 2,
                                   .hidden = true});
}

}  // namespace scenes::bakery
