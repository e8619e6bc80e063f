// Particle systems: bursts and streams of small pictures. Particles live in world space, whatever their emitter's
// scale, and draw at their object's place in the order.
#pragma once

#include <vector>

#include "engine/assets.h"
#include "engine/graphics.h"
#include "engine/random.h"

namespace engine {

struct Emitter {
  List<Sprite> sprites;         // each particle takes one at random,
  List<Color> colors{Color{}};  // and one of these
  int burst = 0;                // particles at the start,
  float rate = 0;               // and per second after that
  float duration = 0.1F;        // how long it counts as running, unless it loops
  bool loop = false;
  Vec2 area;             // the box in which particles are born
  float direction = 90;  // degrees, counter-clockwise from the right
  float spread = 360;
  bool turnsWithObject = false;  // the direction is the object's own, not the world's
  Range life{1, 1};
  Range speed{1, 1};
  float gravity = 0;         // downwards
  float drag = 0;            // the share of its speed that a particle loses in a second
  Range size{1, 1};          // as a scale of the picture
  float endSize = 1;         // relative to the size at birth
  Range spin;                // degrees a second; a particle that may spin is born at any angle
  bool pointsAhead = false;  // the picture's top trails behind its motion, as a drop's does
  float fade = 0.3F;         // the last share of its life, over which it fades
};

class ParticleSystem final : public Visual {
 public:
  Emitter emitter;
  bool playOnShow = false;
  Obj floor;  // particles end when they fall to this object's height, so that a stream ends in its vessel

  // Both also act on the systems of the descendants. Playing a running system does not restart it, and stopping one
  // lets its particles live on.
  void play();
  void stop();
  // Lets every particle, here and in the systems below, live at most this many seconds more, fading as it goes.
  void shorten(float seconds);
  // Adds that many particles at once, whether the system plays or not.
  void emit(int count);
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void onEnable() override;
  void onDisable() override;
  void draw(Painter& painter) const override;

 private:
  friend class World;

  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float life;
    float size;
    float angle;
    float spin;
    Sprite sprite;
    Color color;
  };

  void advance(float seconds);
  void begin();
  Particle& emit();
  void fly(Particle& particle, float seconds) const;

  std::vector<Particle> particles_;
  float time_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
};

}  // namespace engine
