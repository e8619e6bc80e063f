// The photo of the cake to make, taped to the wall, and the camera that takes it.
#include "art/bakery.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/sweets/bakery/bakery.h"
#include "sound/voice.h"

namespace scenes::bakery {

using props::kParked;

// A photo of the cake to make, in a frame, with the button that takes it: a flash, and the photo is kept.
void layOutPhoto(level9& level, const props::Kitchen& kitchen) {
  // The photo is taped to the wall above the counter, and the camera stands on the counter below it.
  constexpr float kOnTheWall = 1.4F;
  const Obj wall = group(kStage, {.name = "photoWall", .at = {0, kOnTheWall}});
  const Obj frame = group(wall, {.name = "zoomInPic", .at = {-2.46F, kParked}, .order = 70});
  sprite(frame, art::bakery::photoFrame, {});
  // the cake that is made, on its board
  sprite(frame, art::bakery::cakeBoard, {.at = {0, -0.05F}, .scale = 0.64F, .lift = 1});
  sprite(frame, art::bakery::cake, {.at = {0, -0.05F}, .scale = 0.64F, .lift = 1});
  const Obj flash =
      sprite(frame, art::bakery::photoFrame, {.name = "flash", .color = rgb(0xffffff), .alpha = 0, .lift = 3});
  level.zoomInPic = frame;
  const Obj camera = sprite(frame, art::bakery::camera, {.name = "btnPc", .at = {4.6F, -0.6F - kOnTheWall}, .lift = 4});
  props::shadow(camera, -0.75F, 1.9F);
  box(camera, {1.8F, 1.5F}, {}, Starts::off);
  level.btnPc = kKit.item(camera, {});
  animate(level.tableItems, Clip("picLoad")
                                .uniformScale(camera, {{0, 1}, {0.2F, 0.85F}, {0.4F, 1}})
                                .alpha(flash, {{0.2F, 0}, {0.35F, 1}, {1.2F, 0}})
                                .lasting(3));
  props::soundCue(
      kitchen.sounds, [camera] { return camera->get<Shape>()->enabled(); }, sound::voice::letsCook);
}

}  // namespace scenes::bakery
