// Pours: a bottle, a jug, a shaker, a paste or a sauce held over its target. Every physics step of contact takes the
// shared fill a share of the way to 1, shows it on the bar and fades the target's layer in; at 0.9 the tool is put
// away, the step is cheered, and what follows starts. Five pour in a series and count it; the other five pour once.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

// Where the tools go when they are done, and the rest places the shaker and the ketchup come back to; local.
struct PourPlaces {
  Vec3 oilAway{3.81F, -10.26F};
  Vec3 saltRest{-3.93F, -0.92F};
  Vec3 saltAway{-3.93F, -10.27F};      // a shaker that has served both cones
  Vec3 lastSaltAway{-3.93F, -10.92F};  // the fourth
  Vec3 jugAway{-3.52F, -11.4F};        // the water's jug and the sugar
  Vec3 juiceJugRest{0.08F, 2.23F};     // the juicer's jug, back on the juicer
  Vec3 saltMAway{4.75F, -10.22F};
  Vec3 pasteAway{4, -10.36F};
  Vec3 saltZAway{4.75F, -10.22F};
  Vec3 ketchupRest{-3.93F, -0.26F};
  Vec3 ketchupAway{-3.93F, -10.26F};
};

class Pours {
 public:
  using Places = PourPlaces;
  inline static constexpr Places kPlaces{};
  static constexpr float kRate = 0.014F;
  static constexpr float kToolTime = 0.5F;
  static constexpr float kKetchupTime = 0.4F;
  static constexpr int kSaltPours = 8;  // each of the four shakers once on each serving
  static constexpr int kBowlSeasonings = 5;
  static constexpr int kPastes = 3;
  static constexpr int kPanSeasonings = 3;
  static constexpr int kKetchups = 2;
  // The lid of the juicer's jug, shut: not quite square, as it always was.
  static constexpr Vec3 kLidShut{1, 1, 0};

  explicit Pours(levelFries& kitchen);

  // The fries' salt: the shaker of `salts` at `saltCount`, and the serving it is aimed at.
  List<Obj> salts;
  Obj salt;
  Obj cup;
  int saltCount = 0;
  // The juices' water and sugar.
  Obj jug;
  Obj sugar;
  // The bowl's seasonings: `saltM` is the one of `saltsM` at `saltsMCount`.
  Obj saltM;
  List<Obj> saltsM;
  int saltsMCount = 0;
  // The pasta's pastes into `bowl5`, and its seasonings into the pan.
  Obj bowl5;
  Obj pasteM;
  List<Obj> paste;
  int pasteCount = 0;
  int pastaCount = 0;  // the pasta pieces of the steps that follow the seasonings
  Obj saltZ;
  List<Obj> saltsZ;
  int saltsZCount = 0;
  // The sandwich's bread oil and ketchup.
  Obj oil4;
  Obj breadOil;  // named " breadOil"
  Obj ketchup;
  int kCount = 0;

  void oilPourFun();
  void saltPourFun(Obj collision);
  void waterPourFun();
  void sugarPourFun();
  void juicePourFun();
  void saltMPourFun(Obj collision);
  void pasteMPourFun(Obj collision);
  void saltZPourFun(Obj collision);
  void oilPourFun4();
  void ketchupPour(Obj collision);

 private:
  void addRules();

  levelFries& kitchen_;
};

}  // namespace game::kitchen
