// A character's thought bubble: it pops up with a short word, stays for a moment and shrinks away. The words come round
// in an order that is shuffled once.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class DreamControl final : public Component {
 public:
  Obj dream;
  Ref<Text> dreamTxt;
  List<std::string> words;
  List<Obj> poses;  // places for the bubble; without any it stays where it is

  void ShowDream();
  void HideDream();

  void onStart() override;
  void onDisable() override;

 private:
  int count = 0;
  float dreamScale = 1;
  List<int> randAry;
};

}  // namespace game
