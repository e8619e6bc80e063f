// Four juices, one after another: a plate of cut fruit is tipped into the juicer's jug, the masher is rubbed in it
// until the fruit is juice, and the jug pours the juice into a bowl of its own, which then leaves. After the fourth
// the juicer leaves too.
#pragma once

#include <functional>

#include "game/recipe/recipe_level.h"

namespace game {

class JuiceStage {
 public:
  static constexpr int kJuices = 4;
  static constexpr const char* kBowlTag = "dummy2";  // what the jug pours into

  // Where things stand, local to their parents.
  struct Places {
    Vec3 juicer, juicerAway;
    Vec3 masher;
    float masherAway;  // straight down from its place
    Vec3 plate;
    Vec3 onPlate;  // where a juice's fruit lies on the plate
    Vec3 bowl, bowlAway;
    const char* tipping;  // the table's clip that tips the plate into the jug
  };

  // The cupcake's, which the cakes' longer bake brings out as well; the levels name their own clip.
  static constexpr Places onTheCounter(const char* tipping) {
    return {.juicer = {2.77F, -0.54F},
            .juicerAway = {4.59F, -11.48F},
            .masher = {-2.56F, -0.51F},
            .masherAway = -10.51F,
            .plate = {-2.28F, -1.28F},
            .onPlate = {0.38F, 0.58F},
            .bowl = {-2.49F, -0.79F},
            .bowlAway = {-4.66F, -11.3F},
            .tipping = tipping};
  }

  // Which touches the stage answers, where a level has steps of its own for the same things.
  struct Rows {
    bool pours = true;         // the plate into the jug, and the jug into the bowl
    bool masherGrinds = true;  // without it, the masher is only carried
  };

  struct Links {
    std::function<void()> next;  // after the fourth juice
    // What the pour switches off at its end: the juice bowl, unless the level says otherwise.
    std::function<Obj()> pourTarget;
    std::function<void()> mashed;  // as the fruit becomes juice
  };

  JuiceStage(RecipeLevel& level, const Places& places);
  JuiceStage(RecipeLevel& level, const Places& places, Rows rows);
  JuiceStage(const JuiceStage&) = delete;
  JuiceStage& operator=(const JuiceStage&) = delete;

  Links links;
  void addRules(TouchRules& rules);
  const Places& places() const { return places_; }

  // Filled by the scene builder.
  Obj plate2;
  List<Obj> fruitsPlate;  // each juice's fruit on the plate,
  List<Obj> fruitsJug;    // and in the jug
  Obj juicer;             // the jug, which pours
  Obj jugJuicer;          // where the plate is dropped
  Obj juice;
  List<Sprite> juiceSprites;
  Obj grander2;  // the masher
  Ref<ParticleSystem> juicerParticle;
  Ref<AudioSource> granderSOund;  // the masher sounds like the whisk
  List<Obj> injectionBowl;
  List<Ref<ParticleSystem>> juiceFall;
  Ref<AudioSource> mixJuiceInbowl;
  int fruitCounter = 0;  // the juice being made

  Routine juicerCome();
  Routine plateFruitBlink();
  void fruitMoveFun() { level_.start(fruitMove()); }
  Routine fruitMove();
  Routine granderCome2();
  void granderRub2();
  Routine injectBowlCome();
  void juicePourFun();
  Routine nextPlateCome();

 private:
  RecipeLevel& level_;
  const Places& places_;
  Rows rows_;
};

}  // namespace game
