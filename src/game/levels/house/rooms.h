// The house's stages that a scene starts, each in a room of its own: the aquarium's glass and a third set of things
// for outlines, the door painted a new colour, and the chair that is nailed and whose crack is brushed away. The door
// leads back to the road where the fridge closes; the aquarium and the chair end where they are.
#pragma once

#include "game/recipe/recipe_level.h"
#include "game/recipe/stages/shelf.h"

namespace game {

class level2k;

class Aquarium {
 public:
  static constexpr float kRate = 0.01F;
  static constexpr int kSpongeOrder = 80;
  static constexpr Vec3 kView{0.13F, -0.52F};   // in the world
  static constexpr Vec3 kSpongeRest{56, -175};  // in the canvas it lies on
  static constexpr Vec3 kShowerHeld{0.5F, 0.5F, 0.5F};
  static constexpr Vec3 kShowerRest{0.21F, 0.21F, 1};

  explicit Aquarium(level2k& level);
  Aquarium(const Aquarium&) = delete;
  Aquarium& operator=(const Aquarium&) = delete;

  void addRules(TouchRules& rules);

  // Filled by the scene builder.
  Obj zoomInAq;
  Obj aqBack;
  Obj sponge;
  Obj dustAq;  // named "dustAqu"
  Obj dustAqback;
  Ref<ParticleSystem> mirrorParticle;
  Obj dustMirror;  // what the shower rinses, where a scene has it
  // A third set of things, each held over its outline: `itemP3` and `itemsShadow3`. None is ever put there.
  ShelfStage third;

  Routine AqCome();
  Routine spongeCome();
  void spongeRub();
  Routine itemsPlaceBlinkCome3() { return third.itemsPlaceBlinkCome(); }

 private:
  level2k& level_;
};

class DoorPainting {
 public:
  static constexpr const char* kSpotTag = "colorTag";
  static constexpr Vec3 kView{0.13F, -0.77F};  // in the world
  // In the brush's parent's space.
  static constexpr Vec3 kBrushRest{1.92F, -0.48F};
  static constexpr Vec3 kBrushGone{1.92F, -10.48F};

  explicit DoorPainting(level2k& level) : level_(level) {}
  DoorPainting(const DoorPainting&) = delete;
  DoorPainting& operator=(const DoorPainting&) = delete;

  void addRules(TouchRules& rules);

  // Filled by the scene builder.
  Obj zoomInDoor;  // has the clips of the chair, too
  Obj gridColor;   // its buttons are named by their colour's number
  Obj gridPos1;    // where the grid stands
  List<Sprite> doorColorSprites;
  Obj upperColor;        // the new paint, seen through the painted spots
  Obj lowerColor;        // the door, which takes the new paint at the end
  List<Obj> colorMask1;  // the spots: a mask and a circle shape each
  Obj brush1;            // named "brush"; its tip, "brushCollider", paints
  Obj paintCrack;
  Obj dustFridgeBack;
  Obj tickBtn2;
  int colorCount = 0;
  int maskCounter = 0;

  Routine zoomInDoorCome();
  void PiantBoxClick();
  void colorRubbing1(Obj spot);
  void TickPaointPress();

 private:
  level2k& level_;
};

class ChairRepair {
 public:
  static constexpr int kNails = 2;
  static constexpr float kRate = 0.01F;
  static constexpr int kHammerOrder = 111;
  static constexpr float kHammerHandAngle = 265;
  static constexpr Vec3 kHandOverNail{0.1F, 0.5F};
  // In the parent's space.
  static constexpr Vec3 kHammerGone{3.73F, -12.86F};
  static constexpr Vec3 kBrushRest{-2.29F, -1.4F};
  static constexpr Vec3 kBrushGone{-22.29F, -1.4F};

  explicit ChairRepair(level2k& level) : level_(level) {}
  ChairRepair(const ChairRepair&) = delete;
  ChairRepair& operator=(const ChairRepair&) = delete;

  void addRules(TouchRules& rules);

  // Filled by the scene builder.
  Obj hammer;
  List<Obj> shadowNail;  // tagged "Finish"
  Ref<AudioSource> hammerSound;
  Obj crack;  // named "crack"
  Obj brush;  // named "brush", as the door's, with a first child
  Obj dustFridgeBack;
  Obj fridgeBack;

  Routine hammerCome();
  Routine hammerMove();
  void hammerMoveFun();
  Routine brushCome();
  void brushRub();
  Routine chairDone();

 private:
  level2k& level_;
};

}  // namespace game
