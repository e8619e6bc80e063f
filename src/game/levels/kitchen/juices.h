// The juices: an apple is peeled, cut in three and put into the juicer's jug with water and sugar; the juicer runs
// while it is held, the juice goes into a glass and the glass is decorated. Then an orange is peeled in four strokes
// and juiced the same way into a second glass, and both are drunk. The second turn reuses the first turn's jug,
// juicer, water and sugar: only the board, the fruit, the glass and what is decorated change.
#pragma once

#include "game/recipe/recipe_level.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Juices {
 public:
  static constexpr int kApplePieces = 3;
  static constexpr int kOrangeStrokes = 4;
  // The jug's children: its lid, the slots that the fruit drops into, and the layers that fill it.
  enum JugChild { kLid, kSlots, kWater, kSugar, kJuice, kJuiceStream };
  static constexpr const char* kApplePieceTag = "circle4";
  // The picture of the orange once all its peel is off.
  static constexpr int kPreparedOrange = kOrangeStrokes;

  // Where things come to, in their parents' space. The scene builder reads them too.
  struct Places {
    Vec3 board{-0.21F, -0.76F};       // a board on which fruit is prepared,
    Vec3 boardAside{-3.68F, -1.41F};  // then shrunk beside the juicer,
    Vec3 boardGone{-3.68F, -21.41F};  // then gone
    Vec3 apple{0.24F, 0.73F};         // on its board
    Vec3 orange{-0.16F, 0.51F};       // on its board
    Vec3 peeler{5.21F, 0.45F};
    Vec3 juicer{3.92F, -1.73F};
    Vec3 juicerGone{3.92F, -11.73F};
    Vec3 pourer{-3.52F, -1.4F};    // the water and the sugar, beside the jug
    Vec3 jugWaits{-1.3F, -1.45F};  // the water, and the sugar beside it, waiting on the counter for their turn
    Vec3 sugarWaits{0.75F, -1.45F};
    Vec3 glass{-2.77F, -1.35F};  // under the jug's spout
    Vec3 glassDecorated{0, -1.28F};
    Vec3 glassAway{0, -10.5F};         // the apple's, while the orange is made
    Vec3 orangeInJug{-0.26F, 2.26F};   // its slot, before it drops
    Vec3 appleGlassServed{2, -1.23F};  // the two glasses, side by side for drinking
    Vec3 orangeGlassServed{-2.31F, -1.31F};
    Vec3 strokeHand{0, 1};       // where the orange's peeler rests on its board, and goes back to after each stroke
    Vec3 strokeEnd{2.5F, 0.5F};  // across the board, where each stroke reaches
  };
  static const Places kPlaces;
  // How far a piece drops from its slot into the jug.
  static constexpr float kDrop = 2.3F;
  // The hand's place and tilt at the juicer's button.
  static constexpr Vec3 kAtButton{0.6F, 0.8F};
  static constexpr float kButtonTilt = -50;
  static constexpr Vec3 kBoardAsideScale{0.7F, 0.7F, 0};
  static constexpr Vec3 kLidOpen{1, 1, -139};

  explicit Juices(levelFries& level);
  Juices(const Juices&) = delete;
  Juices& operator=(const Juices&) = delete;

  // Filled by the scene builder. The kitchen's `cuttingBoard` is the apple's, and from the orange's turn on the
  // orange's; the juicer is the held machines', the water and the sugar the pours'.
  Obj juicerBtn;  // the hand points at it
  Obj orangeP;    // children 0 to 3: where each stroke is made
  Obj cuttingBoard2;
  List<Sprite> orangeSprites;  // after each stroke, and last the orange ready for the jug
  Obj orangeCollider;          // stroked over the orange's board
  Obj boardCollider;
  Sprite juiceSprite;  // the orange's juice in the jug
  bool isOrangeTurn = false;

  Routine cuttingBoardCome2();
  Routine knifeCome();
  Routine juicerCome();
  Routine fruitBlink();
  void putFruitInJuicerFun();
  Routine putFruitInJuicer();
  Routine jugCome();
  Routine sugarCome();
  Routine btnJuicerIndi();
  Routine juicerDone();
  Routine glassCome();
  Routine juicerGo();
  Routine cuttingBoardCome3();
  void orangePeelFun();
  Routine orangePeel();
  Routine juicerCome2();
  Routine fruitBlink2();
  void putFruitInJuicerFu2n();
  Routine putFruitInJuicer2();

  // The decoration's tick: after the apple's glass the orange comes, after the orange's both are drunk.
  void decorated();

 private:
  void addRules(TouchRules& rules);
  void closeLid() const;
  // The board goes aside, small, and the juicer comes, for the fruit to be put in its jug.
  void toTheJuicer();
  Obj slot(int index) const;
  // A piece goes to its slot above the jug, and drops in.
  Routine intoJug(Obj piece, int index);

  levelFries& level_;
};

inline constexpr Juices::Places Juices::kPlaces{};

}  // namespace game::kitchen
