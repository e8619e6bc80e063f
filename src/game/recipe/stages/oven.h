// The oven with the heat gauge. The oven and the tray come in, the tray goes in and the door shuts, and the button is
// held until the bar is full; too much heat burns the dish, and a panel offers to try again or to skip. Then the tray
// comes out beside the oven, which leaves.
//
// The stage is the oven's baking (`OvenBake`) and its steps: the scene builder fills the oven's fields on it.
#pragma once

#include <functional>
#include <optional>

#include "game/recipe/oven.h"
#include "game/recipe/recipe_level.h"

namespace game {

class OvenStage : public OvenBake {
 public:
  static constexpr Vec3 kOvenGone{14.08F, -0.7F};  // in the world

  // Where things stand, local to their parents; the cakes' unless a level says otherwise.
  struct Places {
    Vec3 beside{-3.41F, -0.71F};  // the tray, beside the oven, before and after
    Vec3 oven{3.77F, 0.04F};
    Vec3 trayInOven{3.34F, -0.48F};
    float scaleInOven = 0.7F;
    Vec3 scaleOut{0.8F, 0.8F, 0};
    std::optional<Vec3> trayAway{Vec3{-3.41F, -10.71F}};  // once it is out; with none, it stays beside the oven
  };

  struct Rows {
    bool takesTray = true;  // the tray into the oven and the oven's button: without, the oven only comes
  };

  struct Links {
    std::function<Routine()> afterOven;  // the tray out, unless the level says otherwise
    std::function<void()> afterBaking;   // once the tray is out
    std::function<void()> arrives;       // as the oven comes
    std::function<void()> stops;         // for good, baked or burnt: the oven ends, unless the level says otherwise
    std::function<void()> cheer;         // at a finished step, for a level that praises each one aloud
    // How baked and how burnt the dish looks, for a dish whose layers show it.
    std::function<void(float)> bakedShows;
    std::function<void(float)> burntShows;
  };

  // `tray` is the level's, which may change from one dish to the next.
  OvenStage(RecipeLevel& level, const Places& places, Obj& tray);
  OvenStage(RecipeLevel& level, const Places& places, Rows rows, Obj& tray);
  OvenStage(const OvenStage&) = delete;
  OvenStage& operator=(const OvenStage&) = delete;

  Links links;
  // The tray's size in the oven, for a dish that is wider than the places' tray; otherwise the places' own.
  std::optional<float> scaleInOven;
  // Where the tray stands in the oven, for a dish that rises higher in it than the places' tray; otherwise the places'
  // own.
  std::optional<Vec3> trayInOven;
  // And its size as it comes out, for a dish that is shown at another size afterwards; otherwise the places' own.
  std::optional<Vec3> scaleOut;
  void addRules(TouchRules& rules);
  const Places& places() const { return places_; }
  // Once a frame: the heat, and what it leads to.
  void heatOven();
  // The end state, for a scene that starts after the oven: the dish is baked.
  void finish() const { shows(kOpaque); }

  Routine OvenCome();
  void trayMoveInOvenFun() { level_.start(trayMoveInOven()); }
  Routine trayMoveInOven();
  Routine btnOvenIndi();
  void OvenWorkingFun() { press(); }
  void OvenWorkingStopFun() { release(); }
  Routine OvenDone();
  Routine mixtureBurnt();
  void retry();
  void skip();
  Routine trayComeOut();
  // Out of the oven to its side, the door shut behind it.
  Routine takeTrayOut();

 private:
  void shows(float baked, std::optional<float> burnt = {}) const;

  RecipeLevel& level_;
  const Places& places_;
  Rows rows_;
  Obj& tray_;
};

}  // namespace game
