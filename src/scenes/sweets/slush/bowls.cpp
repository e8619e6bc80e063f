// The first half of the recipe: the big bowl, the four small ones, the cream bottles and the spoon.
#include <algorithm>
#include <ranges>

#include "art/kitchen.h"
#include "art/slush.h"
#include "game/frame/idle_motion.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/item.h"
#include "scenes/props/lying_tool.h"
#include "scenes/sweets/slush/parts.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::slush {
namespace {

constexpr Color kMixture = rgb(0xffbfd9);
constexpr std::array<Vec2, props::kSlushColours> kBowlPlaces{
    {{6.39F, -1.2F}, {3.63F, -1.2F}, {0.96F, -1.2F}, {-1.69F, -1.2F}}};
// The level's places are local. These parents bring them to the front of the counter, clear of the machine and of
// the banner.
constexpr Vec2 kBowlRow{0, -1.2F};
constexpr Vec2 kBottleRack{-5.5F, -5.6F};
constexpr Vec2 kSpoonRest{-0.4F, -1.3F};
// Where a small bowl goes once it has been poured into the machine: off the counter to the right, so that no empty
// bowl is left standing in front of the machine or among the full ones.
constexpr Vec3 kPutAway{12, 2.6F};

// The level sinks the stirring spoon to 43, between a small bowl's contents and its front.
constexpr int kSmallBowlOrder = 40;
constexpr int kSmallBowlFrontLift = 5;
constexpr Vec2 kSurface{0, 0.52F};

// Children: 0 the mixture, 1 the cream, 2 what holds the swirl that shows while it is stirred, 3 the blend,
// 4 the splashes, 5 the stream into the machine, 6 the front.
Obj smallBowl(Obj row, int colour) {
  const Obj bowl = sprite(row, art::slush::bowlBack[colour],
                          {.name = log::join("smallBowl", colour),
                           .tag = level1::kSmallBowlTag,
                           .at = {kBowlPlaces[colour].x, props::kParked},
                           .order = kSmallBowlOrder});
  sprite(bowl, art::slush::bowlMixture, {.at = kSurface, .scale = 0});
  props::heapsUp(sprite(bowl, art::slush::bowlCream[colour], {.at = kSurface, .alpha = 0, .lift = 1}), {});
  const Obj surface = sprite(bowl, {}, {.name = "surface", .at = kSurface, .scale = {1, 0.31F}});
  sprite(surface, art::slush::bowlSwirl[colour], {.alpha = 0})->add<Rotate>()->speed = -4;
  sprite(bowl, art::slush::bowlBlend[colour], {.at = level1::kPlaces.blend.xy(), .alpha = 0, .lift = 2});
  props::splashes(bowl, props::kSlushTints[colour], 1.3F, {.at = kSurface, .lift = 4});
  props::stream(bowl, {1.02F, 0.6F}, {props::Flow::liquid, props::kSlushTints[colour], 0.8F})->object()->setLift(6);
  sprite(bowl, art::slush::bowlFront[colour], {.lift = kSmallBowlFrontLift});
  // Narrow, so that a tool held over one bowl leaves its neighbours alone.
  box(bowl, {1, 3.2F}, {0, 0.6F}, Starts::off)->grip = {2.5F, 3.2F};
  return carriedItem(bowl);
}

// What is left in the big bowl goes down as the small bowls fill: its surface shrinks and sinks behind the bowl's
// front, so that a tipped bowl is seen to empty rather than pour from a full one.
class Empties final : public Component {
 public:
  List<Obj> filled;  // what each small bowl has been given
  void onLateFrame() override {
    float given = 0;
    for (const Obj& mixture : filled) given += std::clamp(mixture->scale().x, 0.0F, 1.0F);
    const float left = std::max(kDregs, 1 - given / static_cast<float>(filled.count()));
    object()->setScale({left, left, 1});
    object()->setLocalPosition({0, kSinks * (1 - left)});
  }

 private:
  static constexpr float kDregs = 0.3F;
  static constexpr float kSinks = -0.7F;
};

Obj bigBowl(const List<Obj>& smallBowls) {
  const Obj bowl = props::mixingBowl(group(kStage, {.at = kForward}), {{art::kitchen::bowlMix, kMixture, 1}},
                                     {props::Flow::liquid, kMixture},
                                     {.name = "bowl", .at = {-5.26F, props::kParked}, .order = props::kToolOrder});
  const Ref<BoxShape> shape = bowl->get<BoxShape>();
  shape->grip = shape->size;
  shape->size = {2.4F, 2};
  shape->centre = {0, 0.2F};
  props::aim(props::streamOf(bowl),
             {.targets = smallBowls, .at = kSurface, .width = 0.6F, .clearance = 1.5F, .needsContact = true});
  const auto empties = bowl->child(0)->add<Empties>();
  for (const Obj& small : smallBowls) empties->filled.push_back(small->child(0));
  return carriedItem(bowl);
}

// Child 0 is the stream.
Obj bottle(Obj rack, int colour, Obj into) {
  const Obj item =
      sprite(rack, art::slush::bottle[colour],
             {.name = log::join("cream", colour), .tag = level1::kBottleTag, .at = {-6, 4.16F}, .order = 41});
  props::aim(
      props::stream(item, {0, 1.58F}, {props::Flow::cream, props::kSlushTints[colour], 0.7F}),
      {.targets = {into}, .at = kSurface + Vec2{0, 0.3F}, .width = 0.2F, .clearance = 0.9F, .needsContact = true});
  props::shadow(item, -1.42F, 1.9F);
  box(item, {2, 3.2F}, {}, Starts::off);
  return carriedItem(item);
}

Obj spoon() {
  const Obj item = sprite(group(kStage, {.at = kSpoonRest}), art::slush::spoon,
                          {.name = "spoon", .at = {-5.14F, props::kParked}, .angle = -36, .order = 51});
  box(item, {1.5F, 1.7F}, {0, -0.2F}, Starts::off)->grip = {2, 5.4F};
  return carriedItem(item);
}

// It rides on the spoon until that is first used.
Obj stirArrow(Obj spoon) {
  const Obj arrow = sprite(spoon, art::slush::stirArrow, {.at = {0, -0.65F}, .angle = 36, .lift = -1});
  animateOnShow(arrow, Clip("circle").uniformScale(arrow, {{0, 1.25F}, {0.6F, 1.4F}, {1.2F, 1.25F}}).looping());
  return arrow;
}

// The level plays one clip for the big bowl and the spoon, however many small bowls are done by then.
void pointAtNextBowl(const level1& level) {
  props::overruleClip(level.handIndi,
                      [bowl = level.bowl, spoon = level.spoon, row = level.creamBowl]() -> std::optional<Vec2> {
                        if (pointer().held() != bowl && pointer().held() != spoon) return {};
                        for (const Obj small : row | std::views::reverse) {
                          if (small->get<Shape>()->enabled()) return small->position().xy() + kSurface;
                        }
                        return {};
                      });
}

}  // namespace

void layOutBowls(level1& level) {
  const Obj row = group(kStage, {.name = "smallBowls", .at = kBowlRow});
  const Obj rack = group(kStage, {.name = "bottles", .at = kBottleRack});
  List<Obj> swirls;
  std::vector<Vec2> surfaces;
  for (int colour = 0; colour < props::kSlushColours; ++colour) {
    const Obj bowl = smallBowl(row, colour);
    level.creamBowl.push_back(bowl);
    level.creamBowlPos.push_back(kPutAway);
    level.creams.push_back(bottle(rack, colour, bowl));
    level.mixParticlesS.push_back(bowl->child(level1::kSplashes)->get<ParticleSystem>());
    for (int layer = 0; layer < 4; ++layer) level.allBowlItems.push_back(bowl->child(layer));
    swirls.push_back(bowl->child(level1::kColour)->child(0));
    surfaces.insert(surfaces.begin(), kBowlRow + kBowlPlaces[colour] + kSurface);
  }
  level.bowl = bigBowl(level.creamBowl);
  level.pourParticle = props::streamOf(level.bowl);
  level.spoon = spoon();
  level.arrow = stirArrow(level.spoon);
  // Let go, it lies on the counter on its back, handle to the right, rather than standing on its bowl.
  props::liesFlatAtRest(level.spoon, props::kSpoonLies);
  // The level keeps the first seventeen of these, and hides the rest when all is mixed.
  level.allBowlItems.push_back(level.arrow);
  level.allBowlItems.insert(level.allBowlItems.end(), swirls.begin(), swirls.end());
  props::handClip(level.handIndi, "handiNidsmallBowls", surfaces);
  pointAtNextBowl(level);

  const Obj sounds = level.object();
  level.mixSound = audio(sounds, sound::fx::stir);
  level.glittersChoose = audio(sounds, sound::voice::niceColors);
  level.whenAllMixDone = audio(sounds, sound::voice::allMixed);
}

}  // namespace scenes::slush
