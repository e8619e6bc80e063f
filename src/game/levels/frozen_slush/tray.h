// The frozen slush's ice tray: a style is chosen, its cells are filled, and it is frozen in the fridge while its
// button is held. The level owns it; the tray itself, its tick and the fridge are the level's, reached through it.
#pragma once

#include "game/recipe/recipe_level.h"

namespace game {

class level5;

class Tray {
 public:
  explicit Tray(level5& level) : level_(level) {}
  Tray(const Tray&) = delete;
  Tray& operator=(const Tray&) = delete;

  void addRules();

  Obj gridTray;
  List<Obj> trays;
  List<Sprite> traySprites;
  List<Sprite> traySprites2;
  List<Sprite> waterSprites;
  List<Sprite> iceSprites;
  Ref<AudioSource> icecubstyleelect;
  Ref<AudioSource> icecubesinfridge;

  Routine gridTrayCome();
  Routine trayBlink();
  void tryasBlinkFun();
  void trayPlaceFun(Obj style);
  Routine traysPlace(int style);
  void tick2Press();
  Routine fridgeCome3();

 private:
  level5& level_;
  bool trayChosen_ = false;  // the tick acts once
};

}  // namespace game
