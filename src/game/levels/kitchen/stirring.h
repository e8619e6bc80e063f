// Stirring and mixing: the spoon stirs what fries in the pan, and three hand mixers mix their bowls. Each contact
// report moves the fill a small share of the way that is left, fades the raw layers out and the mixed one in, and
// keeps the contents shaking; at 0.9 the tool goes and the dish goes on.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

// A bowl that a mixer mixes: which of its children fade out, fade in, only shake, and splash.
struct MixedBowl {
  int rawLayers;         // children 0 up to this fade out
  int mixedLayer = -1;   // fades in; none below 0
  int lastShaken;        // children 0 to this shake
  int splashes;          // the child whose particles play while it is mixed
  int innerLayers = -1;  // a child whose own children fade out too, and keep their last look
};

class Stirring {
 public:
  static constexpr float kRate = 0.005F;
  static constexpr Vec3 kMixerGone{4.31F, -10.69F};
  static constexpr float kMixerLeaves = 0.25F;  // quickly, so that it is never seen hanging beside the bowl
  static constexpr float kToolAtRest = -36;
  static constexpr float kSpoonAtRest = -22;

  using Bowl = MixedBowl;
  static constexpr Bowl kMeatBowl{.rawLayers = 6, .lastShaken = 6, .splashes = 7};
  static constexpr Bowl kEggBowl{.rawLayers = 9, .mixedLayer = 9, .lastShaken = 9, .splashes = 10, .innerLayers = 6};
  static constexpr Bowl kPastaBowl{.rawLayers = 6, .mixedLayer = 6, .lastShaken = 6, .splashes = 7};

  explicit Stirring(levelFries& kitchen);
  Stirring(const Stirring&) = delete;
  Stirring& operator=(const Stirring&) = delete;

  Obj mixer;   // the burger's meat bowl
  Obj mixer2;  // the omelette's eggs, in the same bowl
  Obj mixer3;  // the pasta's bowl
  Obj bowl2;   // where the egg bowl goes once it is mixed, and the size it takes

  void spoonDRUb();
  void mixerRub();
  void mixerRub2();
  void mixerRub3();

 private:
  void addRules();
  void mixerRows(const char* name, bool intoBowl, const Bowl& layout);
  Obj vesselOf(Obj tool) const;
  void mix(Obj tool, const Bowl& layout);
  void finishMixing(Obj tool, Obj vessel, const Bowl& layout);
  List<Obj> panLayers() const;
  List<Obj> friedLooks() const;
  float nextFill() const;

  levelFries& kitchen_;
};

}  // namespace game::kitchen
