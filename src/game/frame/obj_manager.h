// A record on an object that stands for an item: a prop button of the dress-up, its reward cover, or a coin.
#pragma once

#include "game/prelude.h"

namespace game {

class ObjManager final : public Component {
 public:
  Obj btn;  // the button that shows the item
  int myID = 0;
  int myGroup = 0;
  Vec3 myStartPos;  // local
  bool isDragable = false;
  List<Obj> myParts{Obj{}};  // entry 0 links a prop button and its reward cover to each other

  void onStart() override { myStartPos = object()->localPosition(); }
};

}  // namespace game
