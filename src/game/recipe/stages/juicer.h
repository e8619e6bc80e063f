// The held juicer, four times over: a plate of cut fruit is tipped into the jug, the juicer runs while its button is
// held until the fruit is juice, and the jug pours the juice into a bowl of its own (or a jar). After the fourth the
// juicer leaves and the spoon stirs each bowl until its layers have become one. A level gives its places, the fields
// that its other stages share, and what follows the stirring.
#pragma once

#include <array>
#include <functional>

#include "game/recipe/recipe_level.h"
#include "game/recipe/slush_tanks.h"

namespace game {

class JuicerStage {
 public:
  static constexpr int kPlates = 4;
  static constexpr int kBowls = 4;
  static constexpr const char* kBowlTag = "dummy2";  // a bowl that the jug pours into and the spoon stirs
  // The children of a bowl: the two layers that stirring fades out, the one it fades in, and where the splashes are.
  enum BowlChild { kCreamLayer, kJuiceLayer, kMixedLayer, kStirSplashes, kBowlStream };

  // Where things stand, local to their parents.
  struct Places {
    Vec3 juicer, juicerAway;
    Vec3 jugLidRest;  // child 0 of the jug, which bobs while the juicer runs
    Vec3 plate;
    Vec3 bowl;  // a bowl, waiting for the juice
    Vec3 jar;
    Vec3 filledAway;  // a bowl, once the juice is in it
    Vec3 spoon, spoonAway;
    std::array<Vec3, kBowls> bowlRow;  // where the bowls stand to be stirred
  };

  // The counter that the roll cake and the frozen slush share.
  static constexpr Places onTheCounter() {
    return {.juicer = {4.59F, -0.43F},
            .juicerAway = {4.59F, -11.48F},
            .jugLidRest = {-0.18F, 2.48F},
            .plate = {0.18F, -1.68F},
            .bowl = {-4.08F, -1.46F},
            .jar = {-4.66F, -1.3F},
            .filledAway = {-4.66F, -11.3F},
            .spoon = {-5.14F, -1.6F},
            .spoonAway = {-5.14F, -11.6F},
            .bowlRow = SlushTanks::kBowlRow};
  }

  // Where the levels' juicers differ. The held button is the part that other juicers share: how fast it fills the
  // bar, and how hard it shakes.
  struct Rows {
    bool oneBobAtATime = false;  // a stirred layer starts its bob only once the last has ended
    float rate = 0.002F;         // of the bar, each frame the button is held
    float shake = 0.13F;         // of the juicer, up and down
  };

  // The level's own fields that the juicer shares with its other stages.
  struct Shared {
    List<Obj>& bowls;                          // the bowls, tagged "dummy2"
    List<Obj>& jars;                           // each fills its child 0
    bool& working;                             // the juicer is held; other machines' ends clear it too
    int& itemDropCount;                        // cleared as the fruit becomes juice
    Obj& batterBowl;                           // the jug let go disarms it too
    Obj& spoon;                                // named "spoon"
    Ref<AudioSource>& mixSound;                // while the spoon stirs
    List<Ref<ParticleSystem>>& mixParticlesS;  // the bowls' splashes
    List<Obj>& allBowlItems;                   // stopped as the stirring ends, and the first eight put away
    int& stirred;                              // the bowls stirred so far
    int& turn;                                 // the bowl that the slush machine takes next
    bool* toolDone = nullptr;                  // the level's note of a tool's work, where it keeps one
  };

  struct Links {
    std::function<Routine()> afterJuice;     // once the fruit is juice: a bowl comes, unless the level says otherwise
    std::function<void(Obj)> spoonDown;      // the spoon let go, after the stage's own quieting
    std::function<Routine()> afterStirring;  // once the fourth bowl is stirred
  };

  JuicerStage(RecipeLevel& level, Shared shared, const Places& places);
  JuicerStage(RecipeLevel& level, Shared shared, const Places& places, Rows rows);
  JuicerStage(const JuicerStage&) = delete;
  JuicerStage& operator=(const JuicerStage&) = delete;

  Links links;
  // The plate, the held button and the jug; and the spoon over the bowls.
  void addRules(TouchRules& rules);
  void addJuicerRules(TouchRules& rules);
  void addSpoonRules(TouchRules& rules);
  // One frame of the held juicer.
  void tick();
  // For a scene that starts after the juicer: each bowl has its juice, and the bowls stand in their row.
  void finish();
  const Places& places() const { return places_; }

  // Filled by the scene builder.
  Obj juicer;             // pressed and held
  Obj jugJuicer;          // where the plate is dropped, and what pours
  Obj plate2;             // child 0 is switched on as the juicer comes
  List<Obj> fruitsPlate;  // each plate's fruit, whose children are its pieces,
  List<Obj> fruitsJug;    // and the same fruit in the jug
  Obj juice;
  List<Sprite> juiceSprites;
  Ref<AudioSource> juicerSound;
  Ref<ParticleSystem> juicerParticle;
  List<Ref<ParticleSystem>> juiceFall;  // each juice's stream from the jug
  int fruitCounter = 0;                 // the plate under way

  Routine juicerCome();
  Routine plateFruitBlink();
  void fruitMoveFun() { level_.start(fruitMove()); }
  Routine fruitMove();
  Routine juicerIndi();
  void juicerAqkingFun();
  void juicer2WorkingStopFun();
  Routine juicer2Done();
  Routine bowlsSmallCome();
  Routine jarCome();
  void juicePourFun() { level_.start(juicePour()); }
  Routine juicePour();
  Routine spoonCome();
  void spoonRub(Obj bowl);
  void spoonLeaves(Obj bowl) const;

 private:
  void showPieces(int of, bool shown) const;
  List<Obj> jugFruit() const;
  void settle() const;
  void noteTool(bool done) const;
  Routine vesselComes(Obj vessel, int layer, Vec3 place);

  RecipeLevel& level_;
  Shared shared_;
  const Places& places_;
  Rows rows_;
};

}  // namespace game
