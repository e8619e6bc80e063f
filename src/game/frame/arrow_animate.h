// A hint arrow that swings between where it stands and a target.
#pragma once

#include "game/prelude.h"

namespace game {

class ArrowAnimate final : public Component {
 public:
  Obj moveToObj;
  Obj Arrow;
  bool isAnimate = false;
  bool isColorChange = false;  // the arrow takes ArrowColor and the second of arrowSprs
  bool isOnUpdate = false;     // the swing follows a target that moves
  float AnimSpeed = 0.3F;      // seconds each way
  List<Sprite> arrowSprs;
  Color ArrowColor;

  void onEnable() override;
  void onFrame() override;

 private:
  void swing() const;
};

}  // namespace game
