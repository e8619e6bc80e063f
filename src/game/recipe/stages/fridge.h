// The fridge with a door: it comes in from the right, a bowl or a tray is carried into it and the door shuts, its
// button is held while it chills, and what was put in comes out again as the door opens. A level gives its places,
// says what its door answers, and what follows. The level's frame runs the button's fill, and calls `fridge2Done`
// once it is full.
#pragma once

#include <functional>

#include "game/recipe/hold.h"
#include "game/recipe/recipe_level.h"

namespace game {

class FridgeStage {
 public:
  static constexpr Vec3 kDoorOpen{1, -0.7F, 0};
  static constexpr Vec3 kDoorShut{1, 1, 0};

  // Where the fridge and what it takes go, in the world.
  struct Places {
    Vec3 fridge{4.08F, -1.47F};     // where it stands
    Vec3 forTray{4.08F, -1.47F};    // and where it stands for a tray
    Vec3 gone{13.85F, -0.96F};      // where it leaves to
    Vec3 bowlInside{4.45F, -0.9F};  // the bowl, in the fridge
    Vec3 bowlGone{13.77F, -0.64F};  // the bowl, as the fridge takes it away
    Vec3 bowlOut{-0.65F, -1.37F};   // the bowl, taken out
    Vec3 whiskAway{2, -11.6F};      // what made the bowl's mixture, as the fridge comes
    Vec3 trayInside;                // a tray, in the fridge
    Vec3 trayInsideScale{0, 0, 0};  // and its size there; none, it keeps its own
    Vec3 trayOut;                   // the tray, chilled and taken out
    Vec3 trayOutScale{0, 0, 0};     // and its size then; none, it keeps the one it has
    Vec3 doorOpen = kDoorOpen;      // the door's scale when it stands open
  };

  // Where the levels' fridges differ.
  struct Rows {
    bool doorOpensOnPress = true;  // a press on the fridge brings the bowl out; otherwise a scene's step does
    // The chilled tray is first lifted from where it stands in the world, though it moves among its parent's places.
    bool trayLiftsFromWorld = false;
    bool cheersAloud = false;  // the door shutting on what goes in is cheered aloud, as well as with the burst
  };

  struct Links {
    std::function<Routine()> afterBowlIn;   // once the fridge has taken the bowl away
    std::function<void()> afterBowlOut;     // once the bowl is out and the fridge has gone
    std::function<Routine()> afterTrayIn;   // once the tray is in and the door shut
    std::function<Routine()> afterTrayOut;  // once the chilled tray is out and the fridge has gone
    std::function<void()> bowlOffered = [] {};
  };

  // The bowl that goes in and out, and what made its mixture.
  struct Shared {
    Obj& bowl;
    Obj& whisk;
  };

  FridgeStage(RecipeLevel& level, Shared shared, const Places& places, Rows rows);
  FridgeStage(const FridgeStage&) = delete;
  FridgeStage& operator=(const FridgeStage&) = delete;

  Links links;

  // The bowl against the fridge, and the press that opens it.
  void addRules(TouchRules& rules);
  // What is carried into the fridge: picked up, it opens the door and the fridge takes it; let go, the door shuts.
  void addCarryRules(TouchRules& rules, const Match& item);
  // The button, held while the fridge chills.
  void addChillRules(TouchRules& rules);
  const Places& places() const { return places_; }

  Obj fridge;
  Obj fridgeDoor;  // shut at scale 1, open when turned over
  Obj btnFridge;   // held while it chills
  Ref<AudioSource> fridgeSound;
  Ref<ParticleSystem> fridgeParticle;
  bool isfridgeWorking = false;

  void setDoorOpen(bool open) const;
  // The fridge comes for the bowl.
  Routine fridgeCome();
  void bowlMoveInFridgeFun() { level_.start(bowlMoveInFridge()); }
  Routine bowlMoveInFridge();
  // The fridge comes back with the bowl in it.
  Routine fridgeCome2();
  void doorOpenFun();
  Routine doorOpen();
  // The tray is carried in and the door shuts on it; the fridge keeps no shape to meet.
  Routine trayMoveInFridge(Obj tray);
  // The button is offered, held while the fridge shakes, and once the chill is done the tray comes out.
  Routine fridgeBtnIndi();
  void fridgeAqkingFun();
  void fridge2WorkingStopFun();
  Routine fridge2Done();
  Routine trayComeOut();

 private:
  Hold chill();

  RecipeLevel& level_;
  Shared shared_;
  Obj tray_;  // the one in the fridge
  Places places_;
  Rows rows_;
};

}  // namespace game
