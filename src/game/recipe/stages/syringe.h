// The syringes and the cones of cream. The tray comes beside the cream bowls and a rack of tools after it; any tool
// fills any bowl, as often as the child likes, and each filled bowl brings the rack back. The tick sends the rack away
// and leads on. The syringes fill the bowls' first layer, the cones (after the oven, on the cakes) their second.
#pragma once

#include <functional>

#include "game/recipe/piping.h"
#include "game/recipe/recipe_level.h"

namespace game {

class SyringeStage {
 public:
  static constexpr const char* kSyringeTag = "ribbon";
  static constexpr const char* kConeTag = "band";
  static constexpr const char* kBowlTag = "dummy2";
  static constexpr int kSyringeNozzleChild = 5;
  static constexpr int kConeNozzleChild = 2;
  static constexpr int kCreamLayer = 0;      // of a bowl: what a syringe fills,
  static constexpr int kConeCreamLayer = 1;  // and what a cone does

  // Where things stand, local to their parents.
  struct Places {
    Vec3 tray;  // beside the bowls, as a rack comes
    Vec3 syringes, syringesAway;
    Vec3 cones, conesAway;
  };

  // The cupcake's racks, which the cakes' longer bake brings out as well.
  static constexpr Places kCupcakeRacks{.tray = {4.06F, -1.17F},
                                        .syringes = {-5.83F, -1.31F},
                                        .syringesAway = {-5.83F, -13.31F},
                                        .cones = {-4.59F, -0.68F},
                                        .conesAway = {-4.59F, -10.68F}};

  struct Links {
    std::function<Routine()> afterSyringes;
    std::function<Routine()> afterCones;
    std::function<void(Obj)> putDown;  // after a tool is put down, for a level that hushes it
  };

  // `tray` is the level's, which the racks come beside.
  SyringeStage(RecipeLevel& level, const Places& places, Obj& tray);
  SyringeStage(const SyringeStage&) = delete;
  SyringeStage& operator=(const SyringeStage&) = delete;

  Links links;
  void addRules(TouchRules& rules);
  const Places& places() const { return places_; }

  // Filled by the scene builder.
  List<Obj> creamBowl;  // what the tools fill
  Obj hanger;           // the syringes' rack
  List<Obj> creams;     // the syringes
  List<Sprite> creamSprite;
  List<Vec3> creamPos;
  Obj tickBtn3;
  Obj hangerCone;
  List<Obj> cones;
  List<Sprite> coneSprites;
  List<Vec3> conePos;
  Obj tickBtn4;
  int jarCounter = 0;  // the syringe or cone pressed last

  Routine injectionsCome();
  void creamPour(Obj creamBottle, Obj objBowl);
  void tickPress3();
  Routine creamConeCome();
  void coneCreamPour(Obj creamBottle, Obj objBowl);
  void tickPressCone();
  // The racks come, as routines that a filled bowl or the tick can end.
  void startInjections();
  void startCones();

 private:
  Piping syringePiping();
  Piping conePiping();
  Routine bringRack(Obj rack, Vec3 place);

  RecipeLevel& level_;
  const Places& places_;
  Obj& tray_;
};

}  // namespace game
