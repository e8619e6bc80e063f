/*
 * Simulates particles in world space and hands them to the painter one by one. A live system is
 * listed with the world's systems from onEnable to onDisable. begin only sets the burst as a debt
 * in owed_, and advance pays it out together with the stream, after moving the older particles and
 * before removing the finished ones.
 */
#include "engine/particles.h"

#include <algorithm>

#include "engine/systems.h"
#include "engine/world.h"

namespace engine {
namespace {

// Stops at the first system on each branch, because the call made on that system passes itself on
// further down. Going deeper here would reach the lower systems more than once.
template <class Act>
void forSystemsUnder(const Object& object, Act act) {
  for (const Obj child : object.children()) {
    if (const auto system = child->get<ParticleSystem>()) {
      act(*system);
    } else {
      forSystemsUnder(*child, act);
    }
  }
}

}  // namespace

void ParticleSystem::play() {
  begin();
  forSystemsUnder(*object(), [](ParticleSystem& system) { system.play(); });
}

void ParticleSystem::stop() {
  emitting_ = false;
  forSystemsUnder(*object(), [](ParticleSystem& system) { system.stop(); });
}

void ParticleSystem::shorten(float seconds) {
  // Life is only ever lowered: at age 1 of 5, half a second more makes it 1.5. As draw fades by
  // age / life, the particle also jumps ahead in its fade.
  for (Particle& particle : particles_) particle.life = std::min(particle.life, particle.age + seconds);
  forSystemsUnder(*object(), [seconds](ParticleSystem& system) { system.shorten(seconds); });
}

void ParticleSystem::emit(int count) {
  if (!isLive()) return;
  for (int made = 0; made < count; ++made) emit();
}

void ParticleSystem::begin() {
  if (emitting_ || !isLive()) return;
  emitting_ = true;
  time_ = 0;
  owed_ = static_cast<float>(emitter.burst);
}

void ParticleSystem::onEnable() {
  world().systems().particleSystems.push_back(this);
  if (playOnShow) begin();
}

void ParticleSystem::onDisable() {
  std::erase(world().systems().particleSystems, this);
  emitting_ = false;
  // A hidden system loses its particles at once and comes back empty.
  particles_.clear();
}

void ParticleSystem::advance(float seconds) {
  if ((!emitting_ && particles_.empty()) || seconds <= 0) return;
  for (Particle& particle : particles_) fly(particle, seconds);
  if (emitting_) {
    // Births are spread evenly over the frame, or a stream would come in clumps.
    for (owed_ += emitter.rate * seconds; owed_ >= 1; --owed_) {
      // Starting from 0, a rate of 10 over 0.25 s owes 2.5: one particle flies 0.15 s, the next
      // 0.05 s, and 0.5 is carried over. The cap keeps a burst from flying longer than the frame.
      fly(emit(), emitter.rate > 0 ? std::min(seconds, (owed_ - 1) / emitter.rate) : 0);
    }
    time_ += seconds;
    // Checked after the births, so even a duration of 0 lets the burst out.
    emitting_ = emitter.loop || time_ < emitter.duration;
  }
  const std::optional<float> lowest = floor ? std::optional(floor->position().y) : std::nullopt;
  // Without a floor, lowest is empty and the comparison with it is false. Rising particles are
  // spared, so they may start below the floor.
  std::erase_if(particles_, [lowest](const Particle& particle) {
    return particle.age >= particle.life || (particle.velocity.y < 0 && particle.position.y < lowest);
  });
}

ParticleSystem::Particle& ParticleSystem::emit() {
  Random& random = world().systems().effectsRandom;
  const auto across = [&random](float width) { return random.between(-width / 2, width / 2); };
  const float turn = emitter.turnsWithObject ? object()->angle() : 0;
  const float heading = radians(emitter.direction + turn + across(emitter.spread));
  const bool spins = emitter.spin.min != 0 || emitter.spin.max != 0;
  particles_.push_back({
      .position = object()->position().xy() + Vec2{across(emitter.area.x), across(emitter.area.y)},
      .velocity = Vec2{std::cos(heading), std::sin(heading)} * random.within(emitter.speed),
      .age = 0,
      .life = random.within(emitter.life),
      .size = random.within(emitter.size),
      .angle = spins ? across(360) : 0,
      .spin = random.within(emitter.spin),
      .sprite = random.pick(emitter.sprites),
      .color = random.pick(emitter.colors),
  });
  return particles_.back();
}

void ParticleSystem::fly(Particle& particle, float seconds) const {
  // Without the lower bound, a drag of 4 over half a second would give -1 and turn the particle
  // round.
  particle.velocity = particle.velocity * std::max(0.F, 1 - emitter.drag * seconds);
  particle.velocity.y -= emitter.gravity * seconds;
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
  particle.age += seconds;
}

void ParticleSystem::draw(Painter& painter) const {
  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.life;
    const float size = particle.size * mix(1.F, emitter.endSize, lived);
    // With a fade of 0.3, a particle at 0.85 of its life has 0.15 / 0.3 = half its alpha. A fade
    // of 0 skips the division.
    const float alpha = 1 - lived < emitter.fade ? (1 - lived) / emitter.fade : 1;
    const float angle =
        emitter.pointsAhead ? std::atan2(particle.velocity.y, particle.velocity.x) * 180 / kPi + 90 : particle.angle;
    painter.addLoose(particle.sprite, Affine::of(particle.position, {0, 0, angle}, {size, size}),
                     particle.color.withAlpha(particle.color.a * alpha));
  }
}

}  // namespace engine
