// The grown-up gate: every link that leaves the game for the store or the web waits behind it. It asks for the sum of
// a three-digit and a one-digit number, typed on a pad of ten keys and confirmed with the tick. A pre-reader cannot do
// the sum, and mashing gets nowhere: a wrong key closes the gate, and so does a press on its backdrop; a second finger
// on the glass wipes what was typed and voids the keys pressed until every finger is off; and no answer is one key
// pressed twice. Only a right answer opens the link, exactly as it was asked for.
//
// Its object outlives every scene, as the exit panel's does; a later copy removes itself.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class GrownUpGate final : public Component {
 public:
  static Ref<GrownUpGate> Instance() { return instance; }

  // The one way out of the game. Without a gate in the world nothing opens, which is the safe side to fail on.
  static void open(std::string url);

  Obj dialog;                   // shown while the gate asks; its first child is the box, and a press beside it closes
  Obj answerRow;                // the sum and its slots, which shake at a wrong answer
  Ref<Text> question;           // the sum, in numerals
  List<Ref<Text>> slots;        // one per digit of the answer, showing what has been typed
  Ref<AudioSource> wrongSound;  // played at a wrong answer

  // Shows a new sum, for a link that opens once it is answered.
  void Ask(std::string url);
  // A key of the pad.
  void Key(int digit);
  // Opens the link if the answer is complete and right.
  void Tick();
  void Close();
  bool isAsking() const { return dialog->active(); }

  void onWake() override;
  void onFrame() override;

 private:
  void wipe();
  // Shakes its head at a wrong answer, and closes.
  void refuse();
  Routine turnAway();

  std::string url_;
  std::string answer_;
  std::string typed_;
  int scene_ = 0;          // the scene that asked
  bool refusing_ = false;  // between a wrong answer and the gate's closing
  bool mashed_ = false;    // since two fingers were down at once, and until none is

  inline static Ref<GrownUpGate> instance;
};

}  // namespace game
