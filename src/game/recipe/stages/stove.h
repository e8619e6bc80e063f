// Chocolate melts on the stove, a spoon stirs it, and another carries two spoonfuls into the cone. The chocolate is a
// jar poured into the pan, or a bar grated over the crusher; oil goes in after it either way. Without the bar the stove
// is lit by a tap on its switch; with it, the flame burns while the spoon stirs.
#pragma once

#include <functional>

#include "game/recipe/recipe_level.h"

namespace game {

class StoveStage {
 public:
  static constexpr const char* kPanTag = "circle5";  // what the stirring spoon stirs
  enum StoveChild { kFlame = 1, kSwitch };
  static constexpr int kMeltedLayer = 1;            // of the pan that holds the chocolate
  static constexpr int kConeFilling = 2;            // of the cone: the chocolate that slides into it
  static constexpr Vec3 kConeWaits{4.95F, -0.75F};  // where the cone stands to be filled, and to be picked up
  static constexpr float kSpoonBowl = 0.45F;        // how far the carrying spoon's bowl, with its spoonful, hangs
                                                    // below its middle
  static constexpr Vec3 kSpoonPours{5.03F, 1.55F};  // where a spoon from the counter is brought to pour into the cone

  // Where things stand, local to their parents; the covered cake's unless a level says otherwise. The scene builder
  // reads them too.
  struct Places {
    Vec3 stove{-1.69F, -0.53F};
    Vec3 parked{-1.69F, -10.53F};  // where the stove waits
    Vec3 spoonful{-0.94F, 1.38F};  // where the full spoon waits
    Vec3 chips{-0.63F, -0.1F};     // the pieces in the pan
  };

  // Where the levels differ.
  struct Rows {
    bool chocolateBar = true;  // the bar's touches: a level without one leaves them out
    // A bar grated over the crusher rather than a jar poured; then the flame burns while the spoon stirs and the
    // pieces leave the pan as they melt, and the stove needs no tap.
    bool gratesChocolate = false;
    float oilTilt = 65;
    // The full spoon rests in the pan rather than on the counter, tips each spoonful into the cone's mouth, and the
    // chocolate in the pan goes down with each one, the pan empty after the last.
    bool spoonsFromThePan = false;
  };

  struct Links {
    std::function<Routine()> next;  // once the second spoonful is in the cone
    std::function<void()> cheer;    // at a finished step, for a level that praises each one aloud
  };

  // `cone` and `rubSound` are the level's: the cone pipes what the spoons bring, and the stirring sounds like its rub.
  StoveStage(RecipeLevel& level, const Places& places, Rows rows, Obj& cone, Ref<AudioSource>& rubSound);
  StoveStage(const StoveStage&) = delete;
  StoveStage& operator=(const StoveStage&) = delete;

  Links links;
  void addRules(TouchRules& rules);
  const Places& places() const { return places_; }

  // Filled by the scene builder.
  Vec3 choclateChipPos;
  Obj stove;
  Obj choclate;  // the bar, grated over the crusher
  Obj crusher;
  Obj powder3;  // the jar of chocolate
  Obj oil;
  Obj choclateChip;  // child 0 is the oil on it; its parent's child 1 is the melted chocolate
  Ref<AudioSource> stoveSound;
  Obj spoonD;   // stirs
  Obj spoonD2;  // carries
  int spoonD2Count = 0;

  Routine stoveCome();
  Routine choclateCome();
  void chocltaeCrush();
  Routine powder3ome();
  void powder3PourFun();
  Routine oilCome();
  void oilPourFun();
  Routine stoveBtnAni();
  void stoveOn();
  Routine spoonDCome();
  void spoonDRUb(Obj Collision);
  Routine spoonD2Come();
  void spoond2MoveFun() { level_.start(spoond2Move()); }
  Routine spoond2Move();
  // The stove and the spoon go, as the cone comes to pipe.
  void leave();

  // The hand points at a stove's knob, and a moment later it can be pressed, though never dragged.
  static Routine offerKnob(RecipeLevel& level, Obj stove);
  // The knob pressed once: the flame burns and sounds, and the knob stays pressed in.
  static void light(RecipeLevel& level, Obj stove, const Ref<AudioSource>& sound);

 private:
  Routine toolToStove(Obj tool);
  bool pourOnStove(Obj tool, Ref<AudioSource> sound, Obj layer);
  Obj meltedLayer() const { return choclateChip->parent()->child(kMeltedLayer); }
  // Where the full spoon rests in the pan, in the world, for the level whose spoon rests there.
  Vec3 restInThePan() const;

  RecipeLevel& level_;
  Places places_;
  Rows rows_;
  Obj& cone_;
  Ref<AudioSource>& rubSound_;
};

}  // namespace game
