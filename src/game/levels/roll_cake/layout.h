// The roll cake's names and places: the tags of its choices, the children of its stove, bowl and plate, and where
// its things stand. The level's rules and its scenes both read them, as `level3::kX`.
#pragma once

#include "game/recipe/stages/batter.h"
#include "game/recipe/stages/fridge.h"

namespace game {

struct RollCakeLayout {
  // Tags of the items that come as a choice, each named by its number.
  static constexpr const char* kShopItemTag = "Player";
  static constexpr const char* kChocolateMachineTag = "circle4";
  static constexpr const char* kFruitPieceTag = "circle2";
  static constexpr const char* kCreamBottleTag = "ribbon";
  static constexpr const char* kCreamZoneTag = "dummy2";
  static constexpr const char* kGlazeBottleTag = "pot";
  static constexpr const char* kGlazeLayerTag = "dummy3";
  static constexpr const char* kCupTag = "circle1";
  static constexpr const char* kRollPieceTag = "mask";
  static constexpr const char* kTreatTag = "dummy";
  static constexpr const char* kShakeOnlyTag = "blackLayer";

  static constexpr int kShopItems = 7;
  static constexpr int kFruitPlaces = 9;
  static constexpr int kRolls = 3;
  // The children of the stove, in the order the other kitchens rely on: what stands on it, its flame, its knob.
  enum StoveChild { kStoveContents, kFlame, kKnob };
  // The layers of the mixing bowl: what each pour fades in.
  enum BowlChild {
    kChocolateLayer,
    kPowderLayer,
    kWaterLayer,
    kPowder2Layer,
    kMilkLayer,
    kEggLayer,
    kSugarLayer,
    kBatterLayer,
    kBowlFront,
    kBatterStream
  };
  static constexpr int kBowlItems = 8;  // the seven ingredients, and the batter that replaces them
  enum PlateChild { kFirstRoll, kSecondRoll, kThirdRoll, kPlateCup };

  // Where the first set's things are put, which its scenes, and the variants that start later, read too.
  struct Places {
    Vec3 rail;     // the chocolate machines' rail
    Vec3 grinder;  // and the grinder under it, with its bowl
    Vec3 grinderBowl;
    Vec3 stove, stoveGone;  // the stove, and where it goes as the tin goes to the fridge
    Vec3 bowlOnStove;       // the mixing bowl
    Vec3 platesGone;        // the plates of tools, once their tools are used
    Vec3 tinAside;          // the tin, once the batter is in it
    Vec3 ballPlate;         // the plate the chocolate ball is rolled on
    Vec3 ballToolGone;
    Vec3 rollPlate;  // the rolled cake's plate, for the glaze and the cups: on the counter, in front of the wall
  };
  static constexpr Places kFirstSetPlaces{.rail = {1.89F, 2.25F},
                                          .grinder = {0.12F, -0.14F},
                                          .grinderBowl = {0.21F, -0.91F},
                                          .stove = {0, -0.52F},
                                          .stoveGone = {0, -10.52F},
                                          .bowlOnStove = {-0.09F, 0.03F},
                                          .platesGone = {0.05F, -12.08F},
                                          .tinAside = {-4.51F, -0.62F},
                                          .ballPlate = {-2.23F, -0.3F},
                                          .ballToolGone = {4.73F, -10.17F},
                                          .rollPlate = {-2.23F, -0.26F}};

  // The batter's tools, brought on plates to either side of the bowl on the stove.
  inline static constexpr BatterStage::Places kBatterPlaces{.powder = {3.63F, -1.67F},
                                                            .jug = {5.86F, -1.72F},
                                                            .powder2 = {-3.59F, -1.7F},
                                                            .powder2Rest = {-3.59F, -1.7F},
                                                            .milk = {-5.9F, -1.14F},
                                                            .egg = {3.44F, -1.9F},
                                                            .sugar = {-5.81F, -1.58F},
                                                            .sugarRest = {-5.81F, -1.58F},
                                                            .powderLean = {-65, 0},
                                                            .powder2Lean = {-65, 0},
                                                            .milkLean = {-65, 0}};

  // Where the fridge takes the tin in, and where the tin comes out.
  // The bowl stands on the shelf, clear of the one above.
  inline static constexpr FridgeStage::Places kFridgePlaces{
      .bowlInside = {4.45F, -1.4F},
      .trayInside = {4.45F, -1.93F},
      .trayInsideScale = {0.7F, 0.7F, 0},
      .trayOut = {-1.61F, 0.61F},
      .trayOutScale = {0.9F, 0.9F, 0},
      // The lid lifts only a little, so that the open fridge is
      // still the one box the child shuts again, not a taller one.
      .doorOpen = {1, -0.3F, 0}};

  // Where the plate stands for the sprinkles, and the treat after it: on the counter, in front of the wall.
  static constexpr Vec3 kDecoratedPlate{-0.39F, -0.56F};
};

}  // namespace game
