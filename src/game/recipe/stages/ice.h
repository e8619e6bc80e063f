// The hammer and the ice. The bowl of ice comes with the frozen tray, and the hammer after them; the hammer strikes
// the tray once, through a clip of the counter, and is then rubbed over what holds the ice (the anvil) until the ice
// is crushed, for a coin. A level gives its places, says what its anvil is and what follows the blow and the
// crushing; where the levels' hammers differ, it is a row. A level without the tray runs the hammer alone.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/recipe/recipe_level.h"

namespace game {

class IceStage {
 public:
  // Where things stand, local to their parents.
  struct Places {
    Vec3 hammer{3.92F, -1.51F};          // where the hammer is offered
    Vec3 hammerGone{4.55F, -11.25F};     // where it heads once the ice is crushed
    float hammerRest = 75;               // its angle, once put down
    Vec3 iceBowl{-1.58F, -1.31F};        // the bowl of ice, under the machine
    Vec3 iceBowlByTray{-1.58F, -1.18F};  // the bowl of ice, when the tray comes without the machine
    Vec3 machine{-1.58F, -0.31F};        // the machine, over the bowl
    Vec3 trayGone{-1.58F, -10.31F};      // the tray, once the blow has broken it
  };

  // Where the levels' hammers differ.
  struct Rows {
    std::string_view anvil;       // the name of what the hammer is rubbed over
    std::string_view blowClip;    // the table's clip of the blow on the tray
    float handAbove = 1;          // the hand over the anvil's hint while the hammer is held
    float handTilt = 0;           // and its tilt
    bool armsAnvil = true;        // picking the hammer up switches the anvil's shape on, and letting it go off
    bool blowIsStruck = false;    // the child strikes the tray with the hammer before its turn at the anvil
    bool liesDown = true;         // let go, the hammer lies at its angle at rest
    bool swingsWithSound = true;  // it swings from the report that starts its sound; else every report swings it
    bool hidesAtEnd = true;       // it is hidden on its way out once the ice is crushed; else it slides out whole
  };

  // The level's own fields that the stage moves.
  struct Shared {
    Obj& trayIce;  // the tray that froze, which the broken one replaces
    Obj& bowlIce;  // the bowl of ice
    Obj& machine;  // what stands over the bowl
  };

  // What the hammer crushes, as the level has it at the moment.
  struct Anvil {
    Obj hint;                   // what the hand points at while the hammer is held
    Obj target;                 // what the hammer touches, switched off at the end
    Ref<ParticleSystem> chips;  // what flies while it is hammered
    List<Obj> fadesIn;          // the crushed ice,
    List<Obj> fadesOut;         // and the whole
    Obj shakes;                 // what rattles at each blow, if anything
  };

  struct Links {
    std::function<Anvil()> anvil;
    std::function<void()> offered = [] {};          // as the hammer is offered
    std::function<void(Obj)> putDown = [](Obj) {};  // after the hammer is let go
    std::function<void()> crushed = [] {};          // once the ice is crushed, before the coin
    std::function<Routine()> afterBlow;             // once the tray is broken
    std::function<Routine()> afterCrushing;         // after the coin
  };

  IceStage(RecipeLevel& level, Shared shared, const Places& places, Rows rows);
  // The hammer alone, for a level whose ice comes without the tray and the machine.
  IceStage(RecipeLevel& level, const Places& places, Rows rows);
  IceStage(const IceStage&) = delete;
  IceStage& operator=(const IceStage&) = delete;

  Links links;
  void addRules(TouchRules& rules);
  const Places& places() const { return places_; }

  // Filled by the scene builder.
  Obj trayIce2;  // the broken tray
  Obj hammer;
  Ref<AudioSource> hammerSound;
  Ref<AudioSource> hammerApply;  // as the hammer comes to the tray without the machine
  bool isHammerTurn2 = false;    // the tray is struck, and the hammer's turn at the anvil has come

  // The bowl of ice, the machine over it and the hammer come; the tray is swapped for the broken one.
  Routine machineCome() { return hammerComes(places_.iceBowl, true, {}); }
  // The same without the machine, and the hammer calls as it comes.
  Routine trayIce2Come() { return hammerComes(places_.iceBowlByTray, false, hammerApply); }
  Routine hammerBlink();
  // Its first step takes the shapes away, so one blow starts it once.
  void hammerHitFun() { level_.start(hammerHit()); }
  Routine hammerHit();
  void hammerMoveFun();
  // What `machineCome` leaves, for a scene that starts at the blow: the broken tray out and the hammer at its place.
  void hammerAtHand() const;

 private:
  Routine hammerComes(Vec3 bowlAt, bool withMachine, Ref<AudioSource> call);
  // The tray, the bowl and the machine, which a level that runs the hammer alone does not have.
  const Shared& shared() const;

  RecipeLevel& level_;
  std::optional<Shared> shared_;
  Places places_;
  Rows rows_;
};

}  // namespace game
