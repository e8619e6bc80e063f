// The floor: the wiper mops three puddles, the dust brush sweeps three heaps of dust and the web brush takes down three
// cobwebs, one spot at a time. Each tool comes in for each spot and goes back to rest after it; a clean spot is a coin.
#pragma once

#include <array>

#include "game/recipe/recipe_level.h"

namespace game {

class level2k;

class FloorCleaning {
 public:
  static constexpr int kSpots = 3;
  enum Tool { kWiper, kDustBrush, kWebBrush };

  // How the tools differ.
  struct ToolRow {
    const char* name;
    const char* tip;      // the tool's first child, which does the work
    const char* spotTag;  // of its spots
    float rate;
    float firstSettle;  // after the first slide in
    float settle;       // before each later spot
    bool turnsHand;     // the hand is turned before the tool comes
    float handAbove;
    float backTime;  // to rest, after a spot
  };
  static constexpr std::array<ToolRow, 3> kTools{{
      {"wiper", "collider1", "nail1", 0.02F, 0.7F, 0.7F, false, 1.5F, 0.3F},
      {"brushDust", "collider2", "nail2", 0.03F, 0.5F, 0.5F, false, 1.5F, 0.7F},
      {"brushSpider", "collider3", "nail3", 0.03F, 0.5F, 0.5F, true, 0, 0.7F},
  }};
  static constexpr float kWebHandAngle = 280;

  // Where each tool rests, and where it leaves for, in its parent's space.
  struct Places {
    std::array<Vec3, 3> rest, gone;
  };
  static constexpr Places kPlaces{
      .rest = {{{-1.41F, 0}, {-1.41F, 0}, {-1.41F, -0.76F}}},
      .gone = {{{-0.13F, -10.78F}, {-0.13F, -11.02F}, {0.62F, -11.39F}}},
  };

  explicit FloorCleaning(level2k& level) : level_(level) {}
  FloorCleaning(const FloorCleaning&) = delete;
  FloorCleaning& operator=(const FloorCleaning&) = delete;

  void addRules(TouchRules& rules);

  // Filled by the scene builder.
  Obj wiper, brushDust, brushSpider;
  List<Obj> waterFloor, dustFloor, spider;  // the puddles, heaps and cobwebs: images with a box shape each
  List<Ref<ParticleSystem>> bubbles, dustParticle, spiderParticle;

  int toolCount = 0;  // the spot, 0 to 2, of the tool at work

  Routine wiperCome() { return come(kWiper); }
  Routine brushDustCome() { return come(kDustBrush); }
  Routine brushSpiderCome() { return come(kWebBrush); }
  void waterRub() { rub(kWiper); }
  void dustRub() { rub(kDustBrush); }
  void spiderRub() { rub(kWebBrush); }

 private:
  Obj tool(Tool which) const;
  const List<Obj>& spots(Tool which) const;
  const List<Ref<ParticleSystem>>& particles(Tool which) const;
  Routine come(Tool which);
  void rub(Tool which);

  level2k& level_;
};

}  // namespace game
