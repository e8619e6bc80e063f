// The batter: powder, water, a second powder (or cheese), milk, an egg and sugar go into the bowl one after the other,
// the whisk makes a batter of them, and the bowl pours it into the tray. Each tool waits at its place, is offered, and
// once it has poured goes where the level's table says. A level gives its places and rows, and says what follows.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/recipe/recipe_level.h"

namespace game {

class BatterStage {
 public:
  // The bowl's children. Those that no step names still hold their places: the egg and the front.
  enum BowlChild { kPowderLayer, kWaterLayer, kPowder2Layer, kMilkLayer, kEggLayer, kSugarLayer, kBatterLayer };
  static constexpr int kBowlStream = 8;
  static constexpr int kBowlItems = 7;  // the layers that the whisk turns into batter
  static constexpr int kTrayBatter = 0;
  static constexpr std::string_view kBowlHint = "handIndiBowl";

  // How a tool leans in the hand, and how it is put down.
  struct Lean {
    float inHand;
    float atRest;
  };

  // Where the batter's things stand and go, local to their parents, and how they lean. A tool comes to its place,
  // rests where it is sent after its pour, and goes away when the next one comes.
  struct Places {
    Vec3 bowl{-0.4F, -0.48F};
    Vec3 powder, powderAway;
    Vec3 jug, jugAway;
    Vec3 powder2, powder2Rest;
    Vec3 beforeMilkAway;  // whatever the milk takes the place of
    Vec3 milk, milkAway;
    Vec3 egg;
    Vec3 sugar, sugarRest, sugarAway;
    Vec3 whisk, whiskAway;
    Vec3 sieveAway{-0.77F, -10.48F};
    Vec3 cheesePlate{4.41F, 0.32F};  // if the batter takes cheese
    // Where the bowl pours from, and where the tray waits for the batter.
    Vec3 pouring{-2.44F, -0.48F};
    Vec3 tray{4.26F, -0.71F};
    Lean powderLean{0, -70};
    Lean jugLean{65, 0};
    Lean powder2Lean{65, 0};
    Lean milkLean{0, -60};
    Lean sugarLean{65, 0};
    float whiskInHand = 0;
    float whiskAtRest = 0;
    std::optional<Vec3> whiskDone;     // where the whisk goes once the batter is made, if not back to its place
    std::optional<Vec3> powder2Aside;  // where the second powder is sent on to once it has poured, if anywhere
    // The tools' places are counted across from the board's x, as it stands when they are used.
    bool onBoard = false;
    float bowlScale = 1;   // as it pours
    float bowlAtRest = 0;  // after the batter has been poured
  };

  // A batter whose tools wait one by one at the bowl's right, and go down out of sight once used.
  static constexpr Places besideTheBowl(float whiskInHand) {
    constexpr Vec3 kToolPlace{4.41F, 0.32F};
    constexpr Vec3 kParking{4.41F, -10.32F};
    return {.powder = kToolPlace,
            .powderAway = kParking,
            .jug = kToolPlace,
            .jugAway = kParking,
            .powder2 = kToolPlace,
            .powder2Rest = kParking,
            .beforeMilkAway = kParking,
            .milk = kToolPlace,
            .milkAway = kParking,
            .egg = kToolPlace,
            .sugar = kToolPlace,
            .sugarRest = kParking,
            .sugarAway = kParking,
            .whisk = kToolPlace,
            .whiskAway = kParking,
            .whiskInHand = whiskInHand,
            .bowlScale = 0.7F};
  }

  // How the tools come, for a level whose tools stand together on a board rather than coming one by one to the
  // bowl's side: each beat waits, then moves things to their places; then the step's tool is offered.
  struct Move {
    Obj BatterStage::*thing;
    Vec3 to;
    bool onBoard = false;  // `to` is across from the board's x
    // A thing that takes the spot of one going down sets out this much later and comes up the quicker, so that it
    // rises only once the other has sunk out of sight, and arrives with the rest of the beat.
    float lateBy = 0;
  };
  struct Beat {
    float wait;
    std::vector<Move> moves;
  };
  struct Entrances {
    std::vector<Beat> bowl;  // then the flour is offered
    std::vector<Beat> jug;
    std::vector<Beat> powder2;
    std::vector<Beat> milk;
    std::vector<Beat> egg;
    std::vector<Beat> sugar;
    std::vector<Beat> whisk;
  };

  // Where the levels' batters differ.
  struct Rows {
    bool firstPours = true;     // the first powder, the water and the sugar answer touches here
    bool cheese = false;        // the cheese may come in place of the second powder
    bool sieveShakes = false;   // the sieve shakes as the powder pours through it, and settles after
    bool pours = true;          // the bowl pours into the tray
    bool bowlEmpties = false;   // and its batter sinks as the tray fills, so that it is seen to move, not to double
    bool whisks = true;         // the whisk answers touches here; a level whose whisk stirs twice has its own
    bool pointsAtBowl = false;  // a tool in the hand has the hand point at the bowl, rather than play its clip
    bool cracksEgg = true;      // the egg answers touches here
    int firstLayer = 0;         // the bowl's child that the flour fills; the others follow it in order
    const Entrances* entrances = nullptr;  // none: the tools come as the places say
    // Each of the tray's layers carries a top of its own as its child 0 (a shine, a crust), which fades with it.
    bool toppedTrayLayers = false;
    std::string_view whiskClip = "granderAni";
  };

  // What follows what. Those left empty are the stage's own: the second powder after the water, the whisk after the
  // sugar, the tray after the whisk, and the second powder is what the milk takes the place of.
  struct Links {
    std::function<Routine()> afterWater;
    std::function<Routine()> afterSugar;  // set to nullptr, nothing follows
    std::function<Routine()> afterWhisk;
    std::function<Routine()> afterBatter;  // once the batter is in the tray
    std::function<Obj()> replacedByMilk;
    std::function<void()> cheer;    // at a finished step, for a level that praises each one aloud
    std::function<void()> offered;  // once a tool that came by the level's beats is offered
    // A poured tool on its way back to `rest`, for a level whose tools would cross the stove or each other on the
    // straight way there. Left empty, the tool glides straight back.
    std::function<void(Obj tool, Vec3 rest)> putBack;
  };

  BatterStage(RecipeLevel& level, const Places& places, Rows rows);
  BatterStage(const BatterStage&) = delete;
  BatterStage& operator=(const BatterStage&) = delete;

  Links links;

  // Its presses, releases and contacts.
  void addRules(TouchRules& rules);
  const Places& places() const { return places_; }

  // For a scene that starts further on: the powder and the water are in the bowl, and the jug stands at its place.
  void finishWater();
  // The batter is in the tray, and the bowl stands empty where it poured from.
  void finish();

  Obj stainer;                                      // the sieve
  static constexpr Vec3 kSieveRest{-0.01F, 0.22F};  // on the bowl's rim, where it settles after each shake
  Obj bowl;
  Obj powder;
  Obj jug;
  Obj powder2;
  Obj milk;
  Obj egg;
  Obj sugar;
  Obj grander;  // the whisk
  Obj bowlCollider;
  List<Obj> bowlItems;
  Obj tray;   // what the batter is poured into
  Obj board;  // what the tools stand on, if they come together
  Ref<ParticleSystem> mixParticle;
  Ref<AudioSource> eggCrackSound;
  Ref<AudioSource> granderSOund;

  Routine bowlCome();
  void powderPourFun();
  Routine jugCome();
  void waterPourFun();
  Routine powderCome2();
  void powderPourFun2();
  Routine milkCome();
  void milkPourFun();
  Routine eggCome();
  void eggCrackFun() { level_.start(eggCrack()); }
  Routine eggCrack();
  Routine sugarCome();
  void sugarPourFun();
  Routine granderCome();
  void granderRub();
  Routine trayCome();
  void mixturePourInTray();

  // The cheese, in place of the second powder.
  Obj plateCheez;
  Obj cheez;

  Routine plateCheezCome();
  void cheezMoveFun() { level_.start(cheezMove()); }
  Routine cheezMove();

  // A layer of the tray, with its top where the level's tray has one.
  List<Obj> trayLayer(int child) const;

 private:
  void addPourRules(TouchRules& rules);
  void addWhiskRules(TouchRules& rules);
  void addTrayRules(TouchRules& rules);
  void addCheeseRules(TouchRules& rules);
  Routine comeIn(const std::vector<Beat>& beats, Obj tool);
  Routine bowlComes();
  Routine jugComes();
  Routine powder2Comes();
  Routine milkComes();
  Routine eggComes();
  Routine sugarComes();
  Routine whiskComes();
  bool pourIntoBowl(Obj tool, Ref<AudioSource> sound, BowlChild layer, Vec3 rest, float restingTilt = 0);
  void settleSieve() const;
  // A place of a tool, across from the board if the tools stand on it.
  Vec3 spot(Vec3 place, bool onBoard) const;
  List<Obj> batterLayers() const;

  RecipeLevel& level_;
  Places places_;
  Rows rows_;
};

}  // namespace game
