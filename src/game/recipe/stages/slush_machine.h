// The slush machine: the stirred bowls are poured into its four tanks, and a bowl of crushed ice after them; a glass
// is chosen from the cabinet and dropped under the taps, the slush-glass stage fills it as a tap is held, and the full
// glass is served where the level's table says. A level gives its places and rows, and says what follows.
#pragma once

#include <functional>
#include <optional>

#include "game/recipe/recipe_level.h"
#include "game/recipe/slush_tanks.h"

namespace game {

class SlushGlass;

class SlushMachineStage {
 public:
  static constexpr int kTaps = SlushTanks::kTanks;
  static constexpr const char* kTapTag = "Lock";
  static constexpr const char* kSmallBowlTag = "dummy2";  // a stirred bowl
  static constexpr const char* kGlassTag = "band";        // a glass in the cabinet
  static constexpr const char* kPlaceTag = "Finish";      // a tank, and the strip under a tap where a glass is dropped
  static constexpr int kConeCap = 4;                      // the child of the cone that takes the chosen glass's cap

  // Where the machine and what it meets go, in the world.
  struct Places {
    Vec3 forGlass;                     // the machine, while the glass is filled
    Vec3 gone{2.16F, 11.38F};          // the machine, once the glass is full
    Vec3 cabinetGone{2.16F, -15.41F};  // the cabinet, once the glass is chosen
    Vec3 iceBowl{-1.58F, -1.31F};      // the bowl of crushed ice, waiting, and after each pour
    Vec3 iceBowlOffered{-4.83F, -1.31F};
    Vec3 iceBowlGone{-1.58F, -11.31F};
    float iceBowlCarried = 0.6F;  // the size of the bowl of crushed ice in the hand; it is 0.9 set down
    Vec3 forIce{2.16F, 4.65F};    // the machine, while the ice goes into its tanks
    Vec3 served;                  // the full glass
    Vec3 servedScale{1, 1, 1};
    std::optional<Vec3> forTanks;  // the machine, while the bowls pour into its tanks, if not where the tanks put it
  };

  // Where the levels' machines differ.
  struct Rows {
    int bowlStream = 0;             // the child of a stirred bowl that pours into a tank
    int iceStream = 0;              // the child of the bowl of crushed ice that pours
    bool iceKeepsSounding = false;  // the ice's sound is kept going through each report of the pour
    bool glassKeepsOrder = false;   // a chosen glass, let go, stays in front
    bool oneTick = false;           // the tick that ends the choice acts once
    bool showsDropped = false;      // the tick shows the dropped glass's picture in the cabinet again
    float tapClosed = 135;          // the angle of a closed tap
    int coneLayers = 3;             // the cone's children that take the glass's slush
  };

  // The level's own fields that the machine shares with its other stages.
  struct Shared {
    Obj& hanger;                 // the machine
    List<Obj>& bowls;            // the stirred bowls, poured one by one
    int& turn;                   // the bowl, or the tank, whose turn it is
    int& itemCount;              // the glass in the hand
    int& itemDropCount;          // the place it was dropped on
    int& tapCount;               // the tap that the glass stands under
    Ref<AudioSource>& tapSound;  // while a tap runs
    Obj& bowlIce;                // the bowl of crushed ice
    Obj& CurrentGlass;           // the full glass, once it is served
  };

  struct Links {
    std::function<SlushGlass&()> glass;        // the slush-glass stage that fills the glass
    std::function<Routine()> afterTanks;       // once the last bowl is poured (the machine leaves, then the glass)
    std::function<Routine()> afterIce;         // once the crushed ice is in the four tanks
    std::function<void()> icePoured = [] {};   // after each pour of ice
    std::function<void()> chosen = [] {};      // as the tick ends the choice, before the glass's turn is cleared
    std::function<void()> tapsClosed = [] {};  // once the glass is full and the taps are shut
    std::function<Routine()> afterServe;       // once the full glass is on its way to where it is served
  };

  SlushMachineStage(RecipeLevel& level, Shared shared, const Places& places, Rows rows);
  SlushMachineStage(const SlushMachineStage&) = delete;
  SlushMachineStage& operator=(const SlushMachineStage&) = delete;

  Links links;

  // The stirred bowls over the tanks, the glass and the taps, and the ice over the tanks; addRules adds all three.
  void addRules(TouchRules& rules);
  void addTankRules(TouchRules& rules);
  void addGlassRules(TouchRules& rules);
  void addIceRules(TouchRules& rules);
  const Places& places() const { return places_; }

  List<Obj> icecreamBowls;  // the tanks, tagged "Finish"; child 2 of each streams from its tap
  List<Obj> mixIcecream;    // what rises in each tank
  bool isMiXDone = false;   // while it holds, a stirred bowl can be picked up
  SlushTanks tanks;
  Obj gridWaffles;          // the cabinet
  List<Obj> waffles;        // the glasses in it, tagged "band"
  List<Obj> wafflesShadow;  // where they are dropped, tagged "Finish"
  List<Sprite> wafflesSprite, capSprite;
  List<Sprite> innerSprite1, innerSprite2, innerSprite3, innerSprite4;
  Obj icecreamCone;  // the level's own glass, which takes the chosen one's pictures
  Obj tickBtn5;      // ends the choice
  List<Obj> tap;     // tagged "Lock", named "0" to "3"
  bool isTapWorking = false;
  List<Obj> crushIceInBowl;  // what rises in each tank as the ice is poured
  Ref<AudioSource> iceDropSound;

  Routine hanger3Come() { return tanks.machineComes(); }
  void mixturePourInIcereamBowl(Obj bowl, Obj tank);
  Routine mixDone();
  Routine wafflesBlink();
  void wafflesBlinkFun() { level_.start(wafflesBlink()); }
  void wafflesPlaceFun(Obj glass);
  Routine wafflesPlace();
  void tickPress5();
  Routine tabIndi();
  void tapWorkingFun();
  void tapWorkingStopFun();
  Routine tapDone();
  void slushDone();
  void stopTaps() const;
  Routine bowlIceBlink();
  void icePourInIcereamBowl(Obj bowl, Obj tank);

 private:
  void stopStreams() const;

  RecipeLevel& level_;
  Shared shared_;
  Places places_;
  Rows rows_;
};

}  // namespace game
