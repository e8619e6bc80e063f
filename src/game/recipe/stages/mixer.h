// The stand mixer with its buttons. The batter's tools leave the counter, the bowl pours its batter into the mixer, and
// each button in turn is held until the bar is full while the next colour of the mixture whips up over the last. Then
// the pouring bowl fills the cream bowls, one layer growing in each. A level gives its places, which of the buttons it
// has, and what follows each part.
#pragma once

#include <array>
#include <functional>

#include "game/recipe/recipe_level.h"
#include "game/recipe/slush_tanks.h"
#include "game/recipe/stages/batter.h"

namespace game {

// A bowl that pours into small bowls, each of which fills a layer (its child 0) that grows until it is full.
struct SmallBowlFill {
  int stream;       // the pouring bowl's child that streams
  float rate;       // of the bar, for each report
  Vec3 growth;      // of the layer, for each report
  float fullAbove;  // the layer's height once it is full,
  Vec3 full;        // and the size it is then given
  int bowls;        // how many there are to fill
};

// One report of the pour into `bowl`. A full bowl is disarmed and counted in `filled`; once the last is full the
// pouring bowl is put down, the bar cleared and the sound stopped, and it returns true.
bool fillSmallBowl(RecipeLevel& level, const SmallBowlFill& fill, Obj pouring, Obj bowl, int& filled,
                   bool* toolDone = nullptr);

class MixerStage {
 public:
  static constexpr int kButtons = 4;
  static constexpr int kCreamBowls = 4;
  static constexpr const char* kCreamBowlTag = "dummy2";

  // Where things stand, local to their parents; the pouring bowl's last place is in the world.
  struct Places {
    // Where the batter's tools go as the mixer comes.
    Vec3 sugarAway, powderAway, powder2Away, milkAway, eggAway, jugAway, boardAway;
    Vec3 bowlPouring, bowlPouringScale, bowlAway;
    Vec3 batterInto;  // where the bowl's batter goes as it pours,
    Vec3 poured;      // and the size that the mixer's child 0 grows to
    Vec3 machine, machineScale;
    Vec3 forButtons, forButtonsScale;
    Vec3 forLastButton, bowl2ForLastButton;
    Vec3 machineAway, bowl2Offered, bowl2Gone;
    std::array<Vec3, kCreamBowls> creamBowls;
  };

  // The counter that the roll cake and the frozen slush share.
  static constexpr Places onTheCounter() {
    return {.sugarAway = {3.07F, -11.37F},
            .powderAway = {4.55F, -11.25F},
            .powder2Away = {3.07F, -11.37F},
            .milkAway = {-5.06F, -11.52F},
            .eggAway = {-4.49F, -11.16F},
            .jugAway = {5.86F, -11.72F},
            .boardAway = {5.77F, -11.14F},
            .bowlPouring = {-1.23F, 1.83F},
            .bowlPouringScale = {0.48F, 0.48F, 0},
            .bowlAway = {-11.23F, 1.83F},
            .batterInto = {-0.16F, -1.83F},
            .poured = {0.36F, 0.36F, 0},
            .machine = {0.7F, -1.03F},
            .machineScale = {0.7F, 0.7F, 0},
            .forButtons = {0.7F, -0.26F},
            .forButtonsScale = {0.9F, 0.9F, 0},
            .forLastButton = {0.72F, 0.52F},
            .bowl2ForLastButton = {-2.73F, -1.13F},
            .machineAway = {0.72F, -10.52F},
            .bowl2Offered = {-5.04F, -1.13F},
            .bowl2Gone = {-5.26F, -11.19F},
            .creamBowls = SlushTanks::kBowlRow};
  }

  // Where the levels' mixers differ.
  struct Rows {
    int firstButton = 0;                  // a mixer whose first colour is the batter poured in starts at the second
    std::array<bool, kButtons> pinned{};  // a pinned button stays put while it is held
    int batterLayer = 0;                  // the bowl's layer of batter, under which the others are hidden,
    int batterStream = 0;                 // and its stream
    bool oneTick = false;                 // the tick that ends the cream bowls acts once a showing
  };

  // The level's own fields that the mixer shares with its other stages.
  struct Shared {
    BatterStage& batter;  // its tools leave, and its bowl pours
    Obj& bgmixing;        // the backdrop hidden as the mixer comes,
    Obj& table;           // and the table shown
    Obj& bowl2;           // the pouring bowl
    Ref<AudioSource>& machineSound2;
    List<Obj>& creamBowls;  // tagged "dummy2"; child 0 of each is its cream
    int& filled;            // the cream bowls filled so far
    bool& isSmallBowlTurn;  // set once the cream bowls have come, for good
    Obj& tickBtn2;          // ends the cream bowls
    bool* toolDone = nullptr;
  };

  struct Links {
    std::function<Routine()> afterPour;     // once the batter is in the mixer
    std::function<Routine()> afterColour;   // once the mixer stands for its buttons
    std::function<Routine()> afterButtons;  // once the last button is done
    std::function<void()> afterCreamBowls;  // once the tick has sent the pouring bowl away
  };

  MixerStage(RecipeLevel& level, Shared shared, const Places& places, Rows rows);
  MixerStage(const MixerStage&) = delete;
  MixerStage& operator=(const MixerStage&) = delete;

  Links links;
  void addRules(TouchRules& rules);
  // The pouring bowl over a cream bowl.
  void addCreamBowlRules(TouchRules& rules);
  // One frame of the held buttons, in their order.
  void tick();
  // For a scene that starts after the cream bowls: each is full of cream.
  void fillCreamBowls();
  const Places& places() const { return places_; }

  // Filled by the scene builder.
  Obj bgBack;    // shown as the mixer comes
  Obj machineM;  // child 0 is what is poured in, child 1 a layer over it
  Obj btn1, btn2, btn3, btn4;
  Ref<ParticleSystem> btnParticle1, btnParticle2, btnParticle3, btnParticle4;
  bool isBtnWorking1 = false, isBtnWorking2 = false, isBtnWorking3 = false, isBtnWorking4 = false;
  Obj mixtureBtn1, mixtureBtn2, mixtureBtn3, mixtureBtn4;  // the colours that the buttons whip up

  Routine mixerCome();
  Routine pourMixInmachinem();
  Routine colorDone();
  // Button i points, is held, is released, and is done; then the next button's turn comes.
  Routine btnIndi(int i);
  void btnWorkingFun(int i);
  void btnWorkingStopFun(int i);
  Routine btnDone(int i);
  Routine creamBowlCome();
  void mixturePourInsmallBowl(Obj objBowl);
  void tickPress2();

 private:
  struct Button {
    Obj button;
    bool& working;
    Ref<ParticleSystem> particles;
    Obj layer;           // the colour that it whips up,
    List<Obj> fadesOut;  // over these
  };
  Button button(int i);
  void moveButton(int i, bool moving);

  RecipeLevel& level_;
  Shared shared_;
  const Places& places_;
  Rows rows_;
};

}  // namespace game
