// Stirring and mixing: the spoon stirs what fries in the pan, and three hand mixers mix their bowls. Each contact
// report moves the fill a small share of the way that is left, fades the raw layers out and the mixed one in, and
// keeps the contents shaking; at 0.9 the tool goes and the dish goes on.
#pragma once

#include <functional>

#include "game/levels/kitchen/frying.h"
#include "game/levels/kitchen/serving.h"

namespace game {

// A bowl that a mixer mixes: which of its children fade out, fade in, only shake, and splash.
struct MixedBowl {
  int rawLayers;         // children 0 up to this fade out
  int mixedLayer = -1;   // fades in; none below 0
  int lastShaken;        // children 0 to this shake
  int splashes;          // the child whose particles play while it is mixed
  int innerLayers = -1;  // a child whose own two children fade out too, and keep their last look
};

class Stirring {
 public:
  static constexpr float kRate = 0.005F;
  static constexpr Vec3 kMixerGone{4.31F, -10.69F};
  static constexpr float kToolAtRest = -36;
  static constexpr float kSpoonAtRest = -22;

  using Bowl = MixedBowl;
  static constexpr Bowl kMeatBowl{.rawLayers = 6, .lastShaken = 6, .splashes = 7};
  static constexpr Bowl kEggBowl{.rawLayers = 9, .mixedLayer = 9, .lastShaken = 9, .splashes = 10, .innerLayers = 6};
  static constexpr Bowl kPastaBowl{.rawLayers = 6, .mixedLayer = 6, .lastShaken = 6, .splashes = 7};

  // Where the dishes differ.
  struct Rows {
    bool panLayers = false;  // the pan's children 0 to 6, and those of its child 1, fade out and hide at the end
  };

  struct Links {
    std::function<Routine()> afterMixer;   // the meat bowl
    std::function<Routine()> afterMixer2;  // the egg bowl, which then goes to the stove
    std::function<Routine()> afterMixer3;  // the pasta bowl, on the second stove
  };

  // The frame's fields that stirring reads and writes.
  struct Shared {
    int& itemCount;
    List<Obj>& cutsParent;  // the first two are the portions in the pan
    Obj& fryPan;
    Obj& bowl;   // the mixing bowl of the meat and of the eggs
    Obj& bowl2;  // where the egg bowl goes, and the size it takes
    Obj& bowl5;  // the pasta bowl
    Obj& stove2;
    Ref<AudioSource>& rubSound;
  };

  Stirring(RecipeLevel& level, Shared shared, Frying& frying, Serving& serving)
      : level_(level), shared_(shared), frying_(frying), serving_(serving) {}
  Stirring(const Stirring&) = delete;
  Stirring& operator=(const Stirring&) = delete;

  Rows rows;
  Links links;
  void addRules(TouchRules& rules);

  // Filled by the scene builder.
  Obj mixer;
  Obj mixer2;
  Obj mixer3;

  void spoonDRUb();
  void mixerRub() { mix(mixer, shared_.bowl, kMeatBowl, links.afterMixer); }
  void mixerRub2() { mix(mixer2, shared_.bowl, kEggBowl, links.afterMixer2); }
  void mixerRub3() { mix(mixer3, shared_.bowl5, kPastaBowl, links.afterMixer3); }

 private:
  void mix(Obj tool, Obj vessel, const Bowl& layout, const std::function<Routine()>& next);
  void finishMixing(Obj tool, Obj vessel, const Bowl& layout);
  List<Obj> panLayers() const;
  List<Obj> friedLooks() const;
  void mixerRows(TouchRules& rules, const char* name, const Obj& vessel, const Bowl& layout, bool intoBowl);
  float nextFill() const { return level_.fillValue + ((1 - level_.fillValue) * kRate); }

  RecipeLevel& level_;
  Shared shared_;
  Frying& frying_;
  Serving& serving_;
};

}  // namespace game
