#include "scenes/props/streams.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "art/effects.h"
#include "art/kitchen.h"
#include "scenes/props/staging.h"

namespace scenes::props {
namespace {

constexpr float kGravity = 14;
constexpr float kShortestFlight = 0.2F;
constexpr float kThrow = 0.65F;        // how far ahead of a tilted spout the stream likes to land
constexpr float kHoverEasing = 0.22F;  // the share of the way that the vessel's picture goes in a frame
constexpr float kTipped = 20;          // degrees from upright

// Keeps a stream's particles on the parabola from the spout to the landing, and the spout above the landing.
class Aim final : public Component {
 public:
  Landing landing;
  List<Ref<ParticleSystem>> strands;
  Obj splash;
  Vec2 spout;

  void onLateFrame() override {
    const Obj vessel = object()->parent();
    const Obj toucher = landing.nozzle ? landing.nozzle : vessel;
    chooseTarget(toucher->position().xy());
    if (!target_) return;
    if (landing.needsContact && strands[0]->isEmitting() && !touchesTarget(toucher)) strands[0]->stop();
    const bool pouring = strands[0]->isEmitting();
    constexpr float kRunsIn = 0.12F;  // seconds
    if (landing.endsCleanly && poured_ && !pouring) strands[0]->shorten(kRunsIn);
    poured_ = pouring;
    tip(vessel, pouring);
    const Vec2 from = drawnAt(vessel, vessel->toWorld()(spout));

    const Vec2 middle = target_->toWorld()(landing.at);
    const float ahead = std::clamp(from.x - vessel->position().x, -kThrow, kThrow);
    const Vec2 to{std::clamp(from.x + ahead, middle.x - landing.width / 2, middle.x + landing.width / 2), middle.y};
    const float turned = std::fmod(std::abs(vessel->angle()), 360.F);
    const bool tipped = landing.hoversTipped && std::min(turned, 360 - turned) > kTipped;
    const bool hovers = (pouring || tipped) && landing.clearance > 0;
    const float rise = to.y + landing.clearance - from.y;
    hover(vessel, hovers ? Vec2{to.x - ahead - from.x, landing.lowers ? rise : std::max(0.0F, rise)} : Vec2{});

    object()->setPosition(from + offset_);
    splash->setPosition(to);
    throwBetween(from + offset_, to);
  }

  // A vessel already drawn lifted, as it was brought to the target, pours from there on.
  void onEnable() override { offset_ = object()->parent()->flourish.position.xy(); }

  void onDisable() override {
    offset_ = {};
    turn_ = 0;
    object()->parent()->flourish.position = {};
    object()->parent()->flourish.rotation = {};
  }

  float pourLean = 0;  // how far the vessel is drawn tipped while it pours, if further than it is held; below 0, right
  bool eitherWay = false;  // a slant to the right is read as one, below 0, not as a turn of most of a circle

 private:
  void chooseTarget(Vec2 from) {
    const bool nearest = landing.nearest;
    const auto remoteness = [from, nearest](Obj target) {
      const Ref<Shape> shape = target->get<Shape>();
      const bool over = shape && shape->outline().contains(from);
      if (nearest) return std::tuple{false, !over, (target->position().xy() - from).length()};
      return std::tuple{shape && !shape->enabled(), !over, std::abs(target->position().x - from.x)};
    };
    if (!landing.targets.empty()) target_ = std::ranges::min(landing.targets, {}, remoteness);
  }

  bool touchesTarget(Obj toucher) const {
    const Ref<Shape> shape = target_->get<Shape>();
    return shape->enabled() && shape->outline().overlaps(toucher->get<Shape>()->outline());
  }

  // A vessel is drawn tipped on, mouth down, while it pours, the way it is held or else the way its lean says, and
  // comes back as it stops.
  void tip(Obj vessel, bool pouring) {
    const float turned = vessel->angle();
    const float lean = eitherWay && turned > 180 ? turned - 360 : turned;
    const float towards = std::abs(lean) < 1 ? pourLean : std::copysign(std::abs(pourLean), lean);
    const float wanted = pouring && std::abs(towards) > std::abs(lean) ? towards - lean : 0;
    if (turn_ == wanted) return;
    turn_ = std::abs(wanted - turn_) < 0.5F ? wanted : turn_ + (wanted - turn_) * kHoverEasing;
    vessel->flourish.rotation = {0, 0, turn_};
  }

  // Where a point of the vessel is drawn, as it is tipped on about its middle, and drawn larger or smaller than its
  // pose about it.
  Vec2 drawnAt(Obj vessel, Vec2 point) const {
    const Vec2 middle = vessel->position().xy();
    Vec2 d = point - middle;
    const float posed = vessel->scale().x;
    if (vessel->flourish.scale.x != 0 && posed != 0) d = d * ((posed + vessel->flourish.scale.x) / posed);
    if (turn_ == 0) return middle + d;
    const float c = std::cos(radians(turn_));
    const float s = std::sin(radians(turn_));
    return middle + Vec2{c * d.x - s * d.y, s * d.x + c * d.y};
  }

  void hover(Obj vessel, Vec2 wanted) {
    if (offset_ == wanted) return;
    offset_ = (wanted - offset_).length() < 0.01F ? wanted : mix(offset_, wanted, kHoverEasing);
    vessel->flourish.position = offset_;
  }

  void throwBetween(Vec2 from, Vec2 to) {
    const float flight = std::max(kShortestFlight, std::sqrt(2 * std::abs(from.y - to.y) / kGravity) * 0.9F);
    const Vec2 velocity = (to - from) / flight + Vec2{0, kGravity * flight / 2};
    for (const Ref<ParticleSystem>& strand : strands) {
      strand->emitter.direction = std::atan2(velocity.y, velocity.x) * 180 / kPi;
      strand->emitter.speed = {velocity.length(), velocity.length()};
      strand->emitter.life = {flight, flight};
    }
  }

  Obj target_;
  Vec2 offset_;
  float turn_ = 0;
  bool poured_ = false;  // in the last frame
};

Emitter falling(Sprite picture, Color color, float rate, Range size) {
  return {.sprites = {picture},
          .colors = {color},
          .rate = rate,
          .loop = true,
          .direction = -90,
          .spread = 0,
          .life = {0.4F, 0.4F},
          .gravity = kGravity,
          .size = size,
          .fade = 0.02F};
}

Emitter loose(Sprite picture, const Flow& flow, float rate, Range size) {
  Emitter emitter = falling(picture, flow.color, rate, size);
  emitter.area = Vec2{0.3F, 0.14F} * flow.thickness;
  emitter.spread = 24;
  emitter.spin = {-200, 200};
  emitter.fade = 0.12F;
  return emitter;
}

// A rope of overlapping dots, over a wider and darker one that outlines it.
std::vector<Emitter> rope(const Flow& flow, float size, float endSize) {
  const Color c = flow.color;
  const float core = size * flow.thickness;
  std::vector strands{
      falling(art::effects::dot, {c.r * 0.74F, c.g * 0.74F, c.b * 0.84F}, 200, {core + 0.2F, core + 0.2F}),
      falling(art::effects::dot, c, 200, {core, core})};
  for (Emitter& strand : strands) strand.endSize = endSize;
  return strands;
}

// A smooth ribbon: a soft edge a little darker than the batter, the batter, and a gloss down its middle, all thinning
// as it falls, so that it reads as one glossy flow rather than a rope of blobs.
std::vector<Emitter> ribbon(const Flow& flow) {
  const Color c = flow.color;
  const float core = 0.5F * flow.thickness;
  const auto toWhite = [](float channel) { return channel + (1 - channel) * 0.6F; };
  std::vector strands{
      falling(art::effects::dot, {c.r * 0.88F, c.g * 0.86F, c.b * 0.86F}, 260, {core + 0.08F, core + 0.08F}),
      falling(art::effects::dot, c, 260, {core, core}),
      falling(art::effects::dot, {toWhite(c.r), toWhite(c.g), toWhite(c.b)}, 260, {core * 0.28F, core * 0.28F})};
  for (Emitter& strand : strands) strand.endSize = 0.7F;
  return strands;
}

std::vector<Emitter> strandsOf(const Flow& flow) {
  switch (flow.kind) {
    case Flow::powder:
      return {loose(art::effects::grain, flow, 170, {0.35F, 0.85F})};
    case Flow::grains:
      return {loose(art::effects::crystal, flow, 130, {0.3F, 0.55F})};
    case Flow::chunks:
      return {loose(art::effects::crystal, flow, 36, {0.7F, 1.2F})};
    case Flow::chocolate:
      return {loose(art::kitchen::chocolateSquare, {flow.kind, rgb(0xffffff), flow.thickness}, 30, {0.32F, 0.5F})};
    case Flow::liquid:
      return rope(flow, 0.62F, 0.72F);
    case Flow::cream:
      return rope(flow, 0.6F, 1.25F);
    case Flow::ribbon:
      return ribbon(flow);
  }
  return {};
}

// Dust where something dry lands, droplets where something wet does.
Emitter splashOf(const Flow& flow) {
  const bool dusty = flow.kind == Flow::powder;
  return {.sprites = {dusty ? art::effects::puff : art::effects::dot},
          .colors = {flow.color.withAlpha(dusty ? 0.7F : 1)},
          .rate = flow.kind == Flow::liquid ? 26.0F : 10.0F,
          .loop = true,
          .area = {0.3F, 0.05F},
          .spread = 120,
          .life = {0.25F, 0.4F},
          .speed = dusty ? Range{0.5F, 1.1F} : Range{1.4F, 2.4F},
          .gravity = dusty ? 0.0F : 10.0F,
          .size = {0.2F, 0.36F},
          .endSize = dusty ? 2.0F : 0.7F,
          .fade = 0.5F};
}

}  // namespace

// Playing a system plays those below it, so the further strands and the splash are children of the first strand.
Ref<ParticleSystem> stream(Obj vessel, Vec2 spout, const Flow& flow) {
  List<Ref<ParticleSystem>> strands;
  for (const Emitter& strand : strandsOf(flow)) {
    strands.push_back(strands.empty() ? particles(vessel, strand, {.name = "stream", .at = spout, .lift = -1})
                                      : particles(strands[0]->object(), strand, {.name = "strand"}));
  }
  const Obj root = strands[0]->object();
  declare(root, StagingKind::stream);
  declareAlso(vessel, StagingKind::pourer);
  const Ref<Aim> aiming = root->add<Aim>();
  aiming->strands = strands;
  aiming->spout = spout;
  aiming->splash = particles(root, splashOf(flow), {.name = "splash", .hidden = true})->object();
  return strands[0];
}

void recolour(Ref<ParticleSystem> stream, Color color) {
  const Ref<Aim> aiming = stream->object()->get<Aim>();
  const Flow flow{Flow::cream, color};
  const std::vector<Emitter> made = rope(flow, 0.6F, 1.25F);
  for (std::size_t i = 0; i < made.size() && i < aiming->strands.size(); ++i) {
    aiming->strands[static_cast<long long>(i)]->emitter.colors = made[i].colors;
  }
  aiming->splash->get<ParticleSystem>()->emitter.colors = splashOf(flow).colors;
}

void tipWhilePouring(Ref<ParticleSystem> stream, float lean) {
  stream->object()->get<Aim>()->pourLean = lean;
}

void tipWhilePouringEitherWay(Ref<ParticleSystem> stream, float lean) {
  tipWhilePouring(stream, lean);
  stream->object()->get<Aim>()->eitherWay = true;
}

void aim(Ref<ParticleSystem> stream, Landing landing) {
  const Ref<Aim> aiming = stream->object()->get<Aim>();
  for (const Obj& target : landing.targets) declareAlso(target, StagingKind::pourTarget);
  aiming->landing = std::move(landing);
  aiming->splash->show();
}

}  // namespace scenes::props
