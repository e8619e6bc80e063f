/*
 * Stages the end of a meal with objects that mostly start hidden and run their looping clips once
 * they are shown. The children that `audience` returns are the ones to hand to `leaveForTheCard`,
 * which watches the end card and sinks them when it appears. Praise likewise waits on a condition,
 * the last helping turning inactive. The slush functions serve a drink, one throwing sparkles and
 * the other resting a garnish on what is left.
 */
#include "scenes/props/eating.h"

#include <array>

#include "art/effects.h"
#include "art/kitchen.h"
#include "scenes/props/cue.h"
#include "scenes/props/hand.h"
#include "scenes/props/staging.h"
#include "sound/voice.h"

namespace scenes::props {

namespace {

constexpr float kBounce = 0.16F;
// The top is raised by the bounce, from 2.1 to 2.26, so that the declared area still holds the
// face at the height of a jump.
constexpr Rect kBouncingFace{kChildsFace.min, kChildsFace.max + Vec2{0, kBounce}};

}  // namespace

// Each child is three nested objects, since each level has its own motion: the outer keeps the
// seat and later sinks away, the middle one rises, and the picture bounces. Moving two of these on
// one object would make them overwrite each other's position.
List<Obj> audience(Obj parent, float wider) {
  constexpr std::array<Vec2, 4> kSeats{{{-7.3F, -2.75F}, {-4.45F, -3.05F}, {4.45F, -3.05F}, {7.3F, -2.75F}}};
  // The ones at the ends have little room left before the edge of the screen.
  constexpr std::array<float, 4> kMoves{-0.3F, -1, 1, 0.3F};
  List<Obj> children;
  for (std::size_t i = 0; i < kSeats.size(); ++i) {
    // With `wider` at 1 the seats go from -7.3, -4.45, 4.45 and 7.3 to -7.6, -5.45, 5.45 and 7.6.
    const Vec2 seat = kSeats[i] + Vec2{kMoves[i] * wider, 0};
    const float beat = 0.42F + 0.05F * static_cast<float>(i);  // so that they never bounce in step
    const float lean = i % 2 == 0 ? 3.0F : -3.0F;
    const Obj child = group(parent, {.name = "child", .at = seat, .order = 90, .hidden = true});
    declare(child, StagingKind::eaters);
    const Obj rising = group(child, {.at = {0, -5}});
    // Her face is marked on what holds her picture, which stands still once she is up, so that her bouncing does not
    // keep the screen from coming to rest.
    declare(rising, StagingKind::face, kBouncingFace);
    const Obj picture = sprite(rising, art::kitchen::child[i]);
    animateOnShow(child,
                  Clip("appear").position(rising, {{beat - 0.4F, {0, -5}}, {beat + 0.2F, {}, Ease::easeOutCubic}}));
    // The last keys equal the first, so the loop closes without a jump. One round takes four
    // beats: 1.68 s for the first child, 2.28 s for the last.
    animateOnShow(
        picture,
        Clip("bounce")
            .position(picture,
                      {{0, {}}, {beat, {0, kBounce}}, {2 * beat, {}}, {3 * beat, {0, kBounce}}, {4 * beat, {}}})
            .angle(picture, {{0, -lean}, {2 * beat, lean}, {4 * beat, -lean}})
            .looping());
    children.push_back(child);
  }
  return children;
}

void leaveForTheCard(const List<Obj>& children, Obj card) {
  for (const Obj child : children) {
    cue(
        child, [card] { return card->shown(); },
        [child] {
          // The seat is read only when the card appears, and in local space, so the child sinks
          // from wherever she then stands.
          const Vec3 seat = child->localPosition();
          tween::moveTo(child, {.position = seat - Vec3{0, 5}, .time = 0.5F, .ease = Ease::easeInCubic, .local = true});
        });
  }
}

Obj eatPrompt(Obj parent, Vec2 treat, const char* words) {
  const Obj prompt = group(parent, {.name = "eatText", .at = treat, .layer = Layer::particle, .hidden = true});
  // Taking off the treat's height cancels that of the prompt, so the bubble is always 2.1 up in
  // the parent's space, however high the treat is.
  const Obj bubble = sprite(prompt, art::kitchen::eatPrompt, {.at = {3.5F, 2.1F - treat.y}});
  label(bubble, words, 44, {.at = {0, -0.72F}, .scale = 1 / kPixelsPerUnit, .size = {200, 60}, .color = rgb(0xc2366d)});
  animateOnShow(bubble, Clip("beckon").uniformScale(bubble, {{0, 1}, {0.5F, 1.07F}, {1, 1}}).looping());
  handAt(prompt, {0.3F, 0.3F});
  return prompt;
}

void praiseWhenEaten(Obj treat, Obj lastHelping) {
  soundCue(
      treat, [lastHelping] { return !lastHelping->active(); }, sound::voice::delicious);
}

Ref<ParticleSystem> slushBiteSparkles(Obj treat, Vec2 at) {
  return particles(treat,
                   {.sprites = {art::effects::crystal, art::effects::sparkle, art::effects::drop},
                    .colors = {rgb(0xd3efff), rgb(0xffffff), rgb(0xff8fb0)},
                    .burst = 18,
                    .life = {0.4F, 0.7F},
                    .speed = {1.5F, 3},
                    .gravity = 2,
                    .size = {0.4F, 0.8F},
                    .spin = {-180, 180}},
                   {.name = "crumbs", .at = at, .layer = Layer::particle});
}

void restOnSlush(Obj garnish, Obj layer, float left) {
  constexpr float kLeftOfMiddle = 0.22F;
  constexpr float kAboveSurface = 0.3F;  // of the garnish's height: the rest of it is sunk in
  const Rect slush = boundsOf(*layer->sprite());
  const Vec2 surface{slush.centre().x - kLeftOfMiddle * slush.size().x, slush.min.y + left * slush.size().y};
  // A garnish without a picture counts as having no height and is set right on the surface; the
  // layer must have one.
  const float height = garnish->sprite() ? boundsOf(*garnish->sprite()).size().y * garnish->scale().y : 0;
  garnish->setAngle(0);
  garnish->setPosition(Vec3{layer->toWorld()(surface)} + Vec3{0, kAboveSurface * height});
}

}  // namespace scenes::props
