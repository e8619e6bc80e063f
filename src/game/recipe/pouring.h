// Ingredients taken to a bowl or a jug one after another. A pourer is tipped while it is held, and each contact report
// with its target pours a little; a carried thing, an egg or a plate of fruit, is only held over the target.
#pragma once

#include <functional>
#include <initializer_list>

#include "game/recipe/recipe_level.h"

namespace game {

struct Pourer {
  const char* name;
  float tilt = 0;         // while it is held
  float restingTilt = 0;  // once it is put down
  bool liquid = false;    // it sounds like water, not like powder
  int streamChild = 0;    // whose particles are its flow
  bool carried = false;   // neither tipped nor flowing
  // What each contact report with the target does; for a carried thing, only the first of a touch. Optional.
  std::function<void()> pours;
};

// What a level shows while one of its pourers is held, besides the armed target. Whatever the hint was, the hand goes
// when the pourer is put down.
struct PourerHint {
  std::function<void(Obj)> show;
  std::function<void(Obj)> hide;  // optional
};

// The rules of pourers over one target, which takes contacts only while one of them is held. The target is the
// level's field, read when a pourer is pressed, so it may be set after the rules; `into` is its name.
void addPourers(RecipeLevel& level, TouchRules& rules, const Obj& target, const char* into,
                std::initializer_list<Pourer> pourers, PourerHint hint);

struct Pour {
  Obj tool;
  Ref<ParticleSystem> stream;
  Obj target;
  int layer;  // the target's child that fills
  Ref<AudioSource> sound;
  Vec3 rest;  // where the tool then goes, upright
};

// One contact report of a pour. The one that fills the layer tidies up, celebrates, pays a coin and returns true.
bool pourInto(RecipeLevel& level, const Pour& pour);

}  // namespace game
