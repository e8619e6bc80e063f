// The fruit and the shake machine of the mixing scenes. The knife cuts a fruit along its two lines, its three pieces go
// into the machine, milk and sugar follow, the lid goes on and the machine runs while its button is held; then, in a
// milkshake round, it pours into the glass. The dough scene cuts four fruits for twelve pieces.
#pragma once

#include "game/prelude.h"

namespace game {

class CakeMakingManager;

class FruitJuicer {
 public:
  static constexpr int kRounds = 4;
  static constexpr int kPieces = 3;  // of each fruit, its children 0 to 2
  // The machine's children that the steps use.
  static constexpr int kLid = 0;
  static constexpr int kRunning = 5;
  static constexpr int kContents = 6;
  static constexpr int kPourStream = 7;
  static constexpr int kRising = 8;
  // The glass's.
  static constexpr int kDrink = 0;
  static constexpr int kSecondLayer = 1;
  static constexpr int kTopping = 2;
  static constexpr float kZoom = 4.4F;
  static constexpr Vec3 kKnifeGone{7, -3.64F};  // where it waits, and goes once the fruit is cut
  // In a milkshake round it comes to lie here, clear of the stage's edge, so that a finger that wobbles as it takes the
  // knife does not snap it back.
  static constexpr Vec3 kKnifeIn{2.1F, -3.64F};
  static constexpr Vec3 kMachineIn{2.56F, -2.92F};
  static constexpr Vec3 kKnifeInDough{1.75F, -4.3F};   // in the dough it lies flat right of the board, below the plate
  static constexpr std::string_view kDone = "Player";  // the tag of a piece that is in the machine
  static bool inShake();                               // the milkshake rounds, not the full dough

  explicit FruitJuicer(CakeMakingManager& manager) : m_(manager) {}

  List<Sprite> JugShakeLayers;    // the machine's contents, by round
  List<Sprite> GlassShakeLayers;  // the glass's drink, by round
  Sprite StrawbryGlassLayer;      // the glass's second layer in round 1
  Sprite tempSprite;
  List<Obj> Fruit;  // in a milkshake round, each round's fruit; in the dough, the four in the order they are cut
  Obj Fruit1;
  Obj Knife;
  Obj wood;
  Ref<AudioSource> cuttingSound;
  int FruitNumber = 0;
  int countern = 0;
  int counter2 = 0;
  int piecesIn = 0;  // dropped into the machine, each given its own place in the jug
  Obj fruitHandNew;
  Obj JocerMachine;  // "JocerMachinne"
  Obj jucermachineHand;
  Obj jucermachineButton;
  float exampleInt = 0;
  bool isRotating = false;
  Obj ShakeGlass;
  // Where the lid, taken off, is set down, in the machine's space: on the counter beside it, clear of what the scene
  // has there.
  Vec3 lidRests{-2.6F, -2.2F};
  // Where it is lifted to on its way there, in the machine's space: up and aside, off the jug's mouth.
  Vec3 lidAside{2, 1.8F};
  // Where the lid is put back on before the machine runs, in the machine's space: sitting on the jug's rim.
  Vec3 lidOn{-0.032F, 1.6F};
  // Where a piece let go over the machine spins before it drops in, from the machine's place.
  Vec3 overMachine{0, 1.5F};
  // Where each piece comes to lie in the jug, by the order they go in: its picture's middle, in the machine's space,
  // and in z the degrees it is turned by. A piece beyond these lies where the rows of the jug put it.
  List<Vec3> heap;
  // What a piece's size becomes as it drops into the jug: a milkshake's fruit is cut larger than its jug is wide.
  float inTheJug = 1;
  // How far the fruit's left piece falls aside from its cut, in the fruit's space.
  Vec3 leftPieceFallsBy{-2, 0.4F};

  // The milkshake round: a stored round outside 0 to 3 is played as round 0, so that every visit brings fruit.
  static int round();
  void roundSetUp();
  Routine showFruits();
  void Line1Touch(Obj line);
  void Line2Touch(Obj line);
  Routine ScatterPiece(Obj temp, Obj temp2) { return scatter(temp, temp2, {0.7F, 0.2F}); }
  Routine ScatterPiece2(Obj temp, Obj temp2) { return scatter(temp, temp2, leftPieceFallsBy); }
  Routine showSecondFruit() { return nextFruit(1); }
  Routine showThirdFruit() { return nextFruit(2); }
  Routine showFourthFruit() { return nextFruit(3); }
  Routine HideKnife();
  Routine LidOff();
  Routine StartBlinking();
  void FruitTouch(Obj obj, Obj collision);
  Routine Fruitwait(Obj obj, Obj collision, int place);
  Routine ScatterFruit();

  void MilkJugTouch2(Obj obj);
  void SugarTouch2(Obj obj);
  Routine GoAway2(Obj obj);
  Routine MilkRises();
  Routine LidOn();
  void TurnOnMachine();
  void TurnOffMachine();
  Routine VibrateOn();
  void ShakeGalassTouch();
  Routine HideMachine();
  void BowlTouch();
  // The camera closes in on a held step, and back out to where it was.
  void zoomIn();
  void zoomBack() const;

 private:
  Routine scatter(Obj piece, Obj line, Vec3 by);
  Routine nextFruit(int n);
  static void armLines(Obj fruit);
  Routine machineDone();

  CakeMakingManager& m_;
  bool knifeGone_ = false;  // the second cut of a round's fruit is counted once
};

}  // namespace game
