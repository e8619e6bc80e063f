// The frozen slush's names and places: the tags of its choices, the children of its moulds, glass, wrapper and bowl,
// and where its stages put their things. The level's rules and its scenes both read them, as `level5::kX`.
#pragma once

#include "game/recipe/stages/batter.h"
#include "game/recipe/stages/cutting.h"
#include "game/recipe/stages/fridge.h"
#include "game/recipe/stages/ice.h"
#include "game/recipe/stages/jars.h"
#include "game/recipe/stages/juicer.h"
#include "game/recipe/stages/mixer.h"
#include "game/recipe/stages/slush_machine.h"

namespace game {

struct FrozenSlushLayout {
  static constexpr const char* kPieceTag = "Player";
  static constexpr const char* kMouldTag = "Finish";  // also a fruit's body, a glass's place and an ice-cream bowl
  static constexpr const char* kCubeTag = "circle5";
  static constexpr const char* kColourTag = "ribbon";
  static constexpr const char* kCreamTag = "Respawn";
  static constexpr const char* kTrayStyleTag = "circle4";
  static constexpr const char* kGlassChoiceTag = "band";
  static constexpr const char* kGlassTag = "circle2";
  static constexpr const char* kStickTag = "circle1";
  static constexpr const char* kCategoryTag = "circle3";
  static constexpr const char* kStampTag = "Done";
  static constexpr const char* kTreatTag = "dummy";
  static constexpr const char* kTapTag = "Lock";
  static constexpr const char* kSmallBowlTag = "dummy2";

  static constexpr int kMoulds = 4;
  static constexpr int kPieces = 12;
  static constexpr int kCutFruits = 4;
  enum MouldChild { kPouredColour = 3, kWater = 4, kFrozen = 5 };
  static constexpr int kSettledColour = 0;  // of the poured colour
  enum GlassChild { kDeco4, kSlushLayers, kIceLayer = 4, kDeco1, kDeco3, kStickPicture, kGlassSparkle, kDeco2 };
  static constexpr int kCells = 4;
  static constexpr int kCubes = 4;
  static constexpr int kCups = 8;
  static constexpr int kCreams = 4;
  static constexpr int kLumps = 3;
  static constexpr int kBites = 3;
  enum WrapperChild { kCrushed = 4, kFlap = 6 };
  enum BowlChild { kBowlMix = 6, kBowlStream = 14, kBowlRim = 17 };
  static constexpr int kSmallBowlStream = 4;  // of a small bowl, as it pours into a tank
  static constexpr int kFirstSliceOrder = 41;

  // Where each fruit waits once it is cut, whichever turn it had. The board stays for the moulds.
  inline static const CuttingStage::Places kCuttingPlaces{
      .board = {-0.01F, -1.61F},
      .knife = {-4.22F, -1.5F},
      .crate = Vec3{0.7F, 0.5F},
      .asides = {
          {{0.36F, 1.3F}}, {{0.16F, 0.8F}}, {{0.6F, 0.6F}}, {{0.9F, 0.5F}, {0.5F, 0.5F, 0.6F}}, {{0.36F, 0.5F}}}};
  inline static constexpr IceStage::Places kIcePlaces{};

  // The batter's tools stand together on the counter behind the bowl, brought in on a board.
  // Three spots in a row to the right of the bowl, each a tool's width apart, so that no tool stands over another
  // or over the bowl's rim: the nearest, the middle and the farthest.
  inline static constexpr BatterStage::Places kBatterPlaces{.bowl = {-0.61F, -1.11F},
                                                            .powder = {3.3F, 0.1F},
                                                            .jug = {5.05F, -0.18F},
                                                            .powder2 = {7.45F, 0.14F},
                                                            .powder2Rest = {7.45F, 0.14F},
                                                            .milk = {5.05F, -0.32F},
                                                            .egg = {3.3F, -0.36F},
                                                            .sugar = {7.45F, 0.09F},
                                                            .sugarRest = {7.45F, 0.09F},
                                                            .whisk = {4.08F, -1.47F},
                                                            .powderLean = {180, 0},
                                                            .jugLean = {65, 0},
                                                            .milkLean = {65, 0},
                                                            .sugarLean = {180, 0},
                                                            .whiskAtRest = -51,
                                                            .whiskDone = Vec3{4.08F, -11.47F}};
  static constexpr Vec3 kBoardPlace{3.54F, 0.23F};

  // The slush machine's taps fill the glass here, and the glass is served below them. While the ice is spooned into
  // the bowls under it, the machine stands low enough to keep clear of the banner. The big bowl of crushed ice, once
  // it has shared out its ice, goes off along the counter to the left, the way it comes back for the glass.
  inline static constexpr SlushMachineStage::Places kSlushPlaces{
      .forGlass = {2.17F, 0.32F},
      .iceBowlGone = {-13.5F, -1.31F},
      // Carried at the size it stands at, so that it never seems to shrink in the child's hand.
      .iceBowlCarried = 0.9F,
      .forIce = {2.16F, 2.4F},
      .served = {0.7F, -1.8F},
      .servedScale = {1.45F, 1.45F, 1},
      // Left of where the tanks would put it, so that a bowl tipped over the last tank is held clear of the coins.
      .forTanks = Vec3{3.38F, -0.31F}};

  // The places of the steps that only a scene starts at.
  // The mixer stays where it was tinted, at its size, until it steps aside for the rack, rather than growing up onto
  // the wall over the shelf.
  inline static constexpr MixerStage::Places kMixerPlaces = [] {
    MixerStage::Places places = MixerStage::onTheCounter();
    places.forButtons = places.machine;
    places.forButtonsScale = places.machineScale;
    // The batter bowl pours from beside the mixer's head, its rim over the left of the mixer's bowl.
    places.bowlPouring = {-0.96F, 1.53F};
    return places;
  }();
  static constexpr Vec3 kPowder3Place{5.74F, -0.83F};
  // The juicer stands lower on the counter, so that its tall jar stays under the shelf and clear of the teapot.
  inline static constexpr JuicerStage::Places kJuicerPlaces = [] {
    JuicerStage::Places places = JuicerStage::onTheCounter();
    places.juicer = {4.3F, -1.1F};
    return places;
  }();
  // The tray and the bowl stand on the fridge's lower shelf, the bowl a little to the right, so that it shows behind
  // the tray when both are in.
  inline static constexpr FridgeStage::Places kFridgePlaces{
      .forTray = {3.8F, -0.51F},
      .bowlInside = {4.3F, -1.64F},
      .trayInside = {3.9F, -0.89F},
      .trayInsideScale = {0.8F, 0.8F, 1},  // it fits between the fridge's walls
      .trayOut = {-1.61F, -1.61F},
      .trayOutScale = {1, 1, 1}};
  // The chosen glitter shaker leaves the rack and waits over its own bowl, cap down just above the slush, for the hand.
  static constexpr Vec3 kShakerOverItsBowl{0, 2.2F};
  inline static constexpr JarsStage::Places kJarsPlaces{
      .bottleChosen = {-4.0F, -1.27F},
      .waitsByItsBowl = true,
      .bottlesWaiting = {{SlushTanks::kBowlRow[0] + kShakerOverItsBowl, SlushTanks::kBowlRow[1] + kShakerOverItsBowl,
                          SlushTanks::kBowlRow[2] + kShakerOverItsBowl, SlushTanks::kBowlRow[3] + kShakerOverItsBowl}}};
};

}  // namespace game
