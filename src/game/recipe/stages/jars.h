// Water, glitter and jars, and the whisk once more. A jug fills a tray of cells one by one; a rack of glitter bottles
// comes, one bottle is chosen and shaken over any bowl, as often as the child likes, until the tick; jars of juice are
// poured into the mixing bowl, any of them, as often as the child likes, until the tick brings the whisk back for a
// second whisking of the bowl. A level gives its places and rows, the things it shares, and what follows.
#pragma once

#include <array>
#include <functional>

#include "game/recipe/recipe_level.h"

namespace game {

class JarsStage {
 public:
  static constexpr int kBottles = 4;
  static constexpr int kJars = 5;
  static constexpr const char* kCellTag = "mask";            // a cell of the tray
  static constexpr const char* kBottleTag = "dummy3";        // a glitter bottle
  static constexpr const char* kBottleChoiceTag = "dummy4";  // a glitter's button on the rack
  static constexpr const char* kBowlTag = "dummy2";          // what glitter is shaken over
  static constexpr const char* kJarTag = "flower";
  // The children of a bowl that takes glitter: the colour the glitter takes, and the glitter, whose own child keeps
  // a finished shake.
  static constexpr int kBowlColour = 1;
  static constexpr int kBowlGlitter = 2;
  static constexpr int kJarStream = 1;

  // Where things stand, local to their parents.
  struct Places {
    Vec3 tray{-1.67F, -1.61F};  // the tray of cells, while the jug fills it
    Vec3 jug{3.72F, -1.42F};
    Vec3 jugGone{3.72F, -11.42F};
    Vec3 rack{3.21F, 1.9F};  // the glitter's buttons
    Vec3 rackGone{3.27F, 13.06F};
    Vec3 bottleAway{-5.25F, -10.92F};  // the bottles not chosen, and each once it has shaken
    Vec3 bottleChosen{-5.25F, -0.92F};
    // For a level whose chosen bottle leaves the rack and waits over its own bowl, rather than at bottleChosen.
    bool waitsByItsBowl = false;
    std::array<Vec3, kBottles> bottlesWaiting{};
    std::array<Vec3, kJars> jars{
        {{6.17F, -0.8F}, {2.26F, -0.58F}, {4.09F, -1.56F}, {-3.81F, -0.79F}, {-6.04F, -1.58F}}};
    // The last goes down less far than the others.
    std::array<Vec3, kJars> jarsGone{
        {{6.17F, -10.8F}, {2.26F, -10.58F}, {4.09F, -11.56F}, {-3.81F, -10.79F}, {-6.04F, -10.58F}}};
    Vec3 whisk{4.08F, -1.47F};      // back over the bowl for the second whisking,
    Vec3 whiskRest{3.72F, -1.47F};  // and beside it after
  };

  // Where the levels differ.
  struct Rows {
    int cells;              // the full cells that send the jug away
    float waterStep;        // the bar's rise per report of the jug, over all the cells
    float jarRate = 0.01F;  // the share of what is left that each report of a jar pours
    // The bowl's layers that the second whisking fades out, and the one after them that it fades in.
    int firstWhisked = 7;
    int whisked = 12;
    // A jar emptied into the bowl is put away at once, rather than offered again as an empty glass.
    bool emptiedJarsLeave = false;
  };

  // The level's own fields that the stage shares with its other stages.
  struct Shared {
    Obj& tray;                     // the tray of cells
    List<Obj>& bowls;              // what the glitter is shaken over
    List<Obj>& jars;               // the jars, which the juicer fills too
    Obj& bowl;                     // the mixing bowl, which the jars pour into
    Obj& whisk;                    // which comes back for it
    Obj& whiskTarget;              // the shape the whisk meets, off once it is done
    List<Obj>& bowlItems;          // the bowl's layers
    Ref<AudioSource>& whiskSound;  // while the whisk works
    Ref<ParticleSystem>& whiskParticle;
    int& turn;                 // the bottle or jar in the hand
    int& cellsFull;            // the cells filled so far
    bool& secondWhisk;         // set once the whisk is back for the second time
    Obj& glitterTick;          // ends the glitter
    Obj& jarsTick;             // ends the jars
    bool* toolDone = nullptr;  // for a level that notes each step's tool as done, or not yet
  };

  struct Links {
    std::function<Routine()> afterWater;            // once the last cell is full and the jug has gone
    std::function<Routine()> afterGlitter;          // once the tick has sent the bottles away
    std::function<Routine()> afterSecondWhisk;      // optional
    std::function<void(Obj)> putDown = [](Obj) {};  // after a bottle or jar is let go, for a level that hushes it
  };

  JarsStage(RecipeLevel& level, Shared shared, const Places& places, Rows rows);
  JarsStage(const JarsStage&) = delete;
  JarsStage& operator=(const JarsStage&) = delete;

  Links links;

  // The jug over the cells, the glitter over the bowls, the jars over the mixing bowl; addRules adds all three.
  void addRules(TouchRules& rules);
  void addJugRules(TouchRules& rules);
  void addGlitterRules(TouchRules& rules);
  void addJarRules(TouchRules& rules);
  const Places& places() const { return places_; }

  // Filled by the scene builder.
  Obj jug2;                     // named "jug2"; child 0 is its stream
  List<Obj> glitters;           // the bottles, named by index; child 0 is the stream
  Obj hanger2;                  // the rack; its child i, tagged "dummy4", chooses bottle i
  List<Sprite> glitterSprites;  // by bottle
  Ref<AudioSource> glitterSound;
  List<Obj> juiceBowl;  // by jar, its layer in the mixing bowl
  int bottleCount = 0;  // the bottle chosen last

  Routine jugCome2();
  void pourWater2(Obj cell);
  void glitterClick();
  Routine glitterCome();
  void glitterPour(Obj creamBottle, Obj objBowl);
  void tickPress4();
  Routine jarsCome2();
  // The jars come, as a routine that a tick can end.
  void jarsComeFun();
  void jarPour();
  void tickJarsPress();
  Routine granderCome2();
  void granderRub2();

 private:
  void setToolDone(bool done) const;

  RecipeLevel& level_;
  Shared shared_;
  Places places_;
  Rows rows_;
  std::array<bool, kJars> emptied_{};  // by jar, once it has poured all it held and gone
};

}  // namespace game
