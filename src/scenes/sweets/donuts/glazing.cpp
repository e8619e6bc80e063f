// The rack of jam jars, each of which glazes any donut in its own colour.
#include <array>
#include <string>

#include "art/donuts.h"
#include "game/frame/heart_beat.h"
#include "scenes/props/counter.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/donuts/donuts.h"
#include "sound/voice.h"

namespace scenes::donuts {
namespace {

constexpr Vec2 kRackMiddle = level4::kStepPlaces.rack.xy();
constexpr int kJars = 6;
// Indexed by jar number alongside the jar pictures, so the order of the colours has to match the
// order of the pictures, with an entry for each of the kJars.
constexpr std::array kJams{rgb(0xff8fb8), rgb(0x9c6540), rgb(0xffe25c), rgb(0x8fc8ff), rgb(0xb197ff), rgb(0xa5e26a)};
constexpr float kJarSpacing = 1.3F;
constexpr float kJarScale = 0.85F;
constexpr Vec2 kMouth{0, 0.8F};  // of a jar, in its own space, where the jam runs out once it is tipped over

Obj jar(Obj rack, int number, Vec3 at, const List<Obj>& donuts) {
  const Obj jar =
      sprite(rack, art::donuts::jar[number],
             {.name = std::to_string(number), .tag = level4::kJarTag, .at = at, .scale = kJarScale, .order = 89});
  const auto stream = props::stream(jar, kMouth, {props::Flow::cream, kJams[number], 0.9F});
  // The collider sits on a tiny box at the mouth instead of on the jar's body, so contact is
  // judged where the jam runs out.
  const Obj nozzle = group(jar, {.name = "jamCollider", .at = kMouth});
  box(nozzle, {0.05F, 0.05F}, {}, Starts::off);
  nozzle->add<level4Collider>();
  props::aim(stream, {.targets = donuts, .at = {0, 0.15F}, .clearance = 0.9F, .needsContact = true, .nozzle = nozzle});
  box(jar, {1.4F, 1.9F}, {}, Starts::off)->grip = {1.9F, 1.9F};  // 116 px
  jar->add<Body>();
  const auto beat = jar->add<HeartBeatAnimationEffect>();
  beat->intensity = 1.06F;
  beat->animSpeed = 0.7F;
  beat->setEnabled(false);
  return pressable(jar);
}

}  // namespace

// Needs the donuts already in `shapes`: each jar's stream is aimed at that list as it is built.
void layOutGlazing(Ref<level4> level, const props::Kitchen& kitchen) {
  level->hanger = group(kStage, {.name = "hanger", .at = {kRackMiddle.x, props::kParked}});
  sprite(level->hanger, art::donuts::jarRack, {.at = {0, -0.4F}, .order = 40});
  for (int i = 0; i < kJars; ++i) {
    const bool top = i < kJars / 2;
    // Three jars to a row, the upper row first: jar 2 lands at (1.3, 0.87) and jar 4 at (0,
    // -1.73), measured from the rack, which carries them as its children.
    const Vec3 at{kJarSpacing * static_cast<float>(i % 3 - 1), top ? 0.87F : -1.73F};
    level->creamPos.push_back(at);
    level->creams.push_back(jar(level->hanger, i, at, level->shapes));
  }
  level->creamBowl = level->shapes;
  const List<Sprite> looks{art::donuts::glaze};
  // Each list gets the same full set of glazes, so no donut is tied to one jam.
  for (List<Sprite>* perDonut : {&level->creamSprite, &level->creamSprite2, &level->creamSprite3, &level->creamSprite4,
                                 &level->creamSprite5, &level->creamSprite6}) {
    *perDonut = looks;
  }
  // Hung on the first jar alone, as one line speaks for the whole rack.
  sayWhenOffered(level->creams[0], sound::voice::pickAJam);
  level->tickBtn3 = props::tickButton(kitchen.hud, "tickBtn3", callback(level, &level4::tickPress3))->object();
}

}  // namespace scenes::donuts
