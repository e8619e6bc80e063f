// The stirred bowls are poured one at a time into the tanks of the slush machine: a bowl is carried tipped over its
// tank until the tank is full. The level keeps the fields; this names them once, and is made with the level.
#pragma once

#include <array>
#include <functional>

#include "game/recipe/recipe_level.h"

namespace game {

struct SlushTanks {
  static constexpr int kTanks = 4;
  // Where the bowls stand in a row, as they are stirred.
  static constexpr std::array<Vec3, kTanks> kBowlRow{
      {{6.39F, -1.37F}, {3.63F, -1.37F}, {0.96F, -1.37F}, {-1.69F, -1.37F}}};
  // Where the machine comes to, over them.
  static constexpr Vec3 kMachinePlace{5.08F, -0.01F};

  RecipeLevel& level;
  List<Obj>& bowls;  // each pours from its child `stream`
  List<Obj>& tanks;
  List<Obj>& fills;  // what rises in each tank
  Obj& machine;
  int& turn;      // the bowl to pour
  bool& pouring;  // while it holds, a bowl can be picked up
  int stream = 0;
  float handAbove = 1;                // how far over its tank the hand shows
  Vec3 machinePlace = kMachinePlace;  // where the machine comes to

  // For a level that keeps these fields under the names its slush machine has always had.
  template <class Level>
  static SlushTanks of(Level& level, int stream, float handAbove = 1) {
    return {level,         level.creamBowl,  level.icecreamBowls, level.mixIcecream,
            level.hanger3, level.jarCounter, level.isMiXDone,     stream,
            handAbove};
  }

  // `bowl` matches the bowls, `tank` the tanks; `pour` is the level's own operation.
  void addRows(TouchRules& rules, Match bowl, Match tank, std::function<void(Obj, Obj)> pour) const;

  // The bowls stand in their row, `drop` below it.
  void lineUp(float drop) const;
  // The machine comes, and the next bowl is offered.
  Routine machineComes() const;
  // One contact report of the held bowl over a tank. A full tank sends the bowl away, and then `next` brings the next
  // bowl, or after the last one `done` goes on.
  void pour(Obj held, Obj tank, const std::function<void()>& next, const std::function<void()>& done) const;
  // The machine goes up and the bowls go away.
  Routine machineLeaves() const;
};

}  // namespace game
