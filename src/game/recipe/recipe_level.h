// What every recipe level has: its opening, the coin total, the progress bar, the pointing hand, the celebration after
// a step, the end panel, the sound switch and the camera. A level derives from this, adds its steps, and fills in the
// rules that lead from a touch to a step.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/frame/screen_capture.h"
#include "game/frame/sound_switch.h"
#include "game/prelude.h"
#include "game/recipe/touch_rules.h"
#include "game/recipe/verbs.h"

namespace game {

// A pour, a stir or a rub: every contact report takes the fill a share of the way that is left.
struct EasedFill {
  Obj tool;    // retired at the end
  Obj target;  // disarmed at the end
  Ref<AudioSource> sound;
  Ref<ParticleSystem> stream;  // optional
  float rate = 0.014F;
  List<Obj> fadesIn;   // these follow the fill, and end opaque;
  List<Obj> fadesOut;  // these do the opposite
  float lag = 0;       // how far the fading in trails the fill
  MaybeVec3 rest;      // where the tool then slides, upright
  float restTime = kSlideTime;
  bool bursts = true;  // a finish without the burst has only the sound
};

class RecipeLevel : public Component {
 public:
  static constexpr std::string_view kCoinsKey = "TotalCoins";
  static constexpr float kHandTilt = -16;

  // The routine that the level opens with: its first step, unless the scene starts elsewhere.
  std::function<Routine()> entry;

  Ref<Text> TotalCoins;
  int tempCoins = 0;
  Obj coin;  // has an Animation
  Ref<AudioSource> coinsSound;

  Ref<Slider> statusSlider;
  float fillValue = 0;
  Obj handIndi;    // has an Animation
  Obj arrow;       // the hint to stir
  Obj tableItems;  // has the Animation whose clips move several things on the counter
  List<Ref<ParticleSystem>> explosion;

  Ref<AudioSource> completion;
  Ref<AudioSource> clickSound;
  Ref<AudioSource> dragSound;
  Ref<AudioSource> itemDropSound2;
  Ref<AudioSource> waterSound;
  Ref<AudioSource> powderound;
  Ref<AudioSource> creamSound;
  Ref<AudioSource> knifeSound;
  Ref<AudioSource> doorSound;

  Obj levelUp;
  Ref<ParticleSystem> explosion1;
  Ref<AudioSource> congratzSound;
  Ref<AudioSource> levelUpSound;

  SoundSwitcher soundSwitcher;
  ScreenCapture screenCapture;

  RecipeLevel(const RecipeLevel&) = delete;

  template <class Level>
  void openWith(Routine (Level::*step)()) {
    entry = [level = static_cast<Level*>(this), step] { return (level->*step)(); };
  }
  // The same, for a step of a part that the level owns.
  template <class Part>
  void openWith(Part& part, Routine (Part::*step)()) {
    entry = [&part, step] { return (part.*step)(); };
  }

  Routine adLoad();
  // Opens the level again, but only while the first step has made no progress.
  void bigBannerCross();
  void UpdateCoins(int coins);
  void CoinMove();
  Routine levelUpCal();
  void levelUpCall();
  // A level without a next scene leaves its panel as it is.
  void Next() {
    if (!frame_.next.empty()) leaveFor(frame_.next);
  }
  void replay() { leaveFor(frame_.replay); }
  void home() { leaveFor(frame_.home); }
  void SoundSwitch() { soundSwitcher.flip(); }
  void CaptureScreenShot() { screenCapture.take(*this); }

  // For the steps and the mechanisms they use.

  // Shows the hand that far above a thing.
  void pointAt(Obj thing, float above, float angle = kHandTilt) const;
  // As `item` is picked up to go to `target`: the hand points there, the target's shape is on and the item stops
  // pulsing; and the reverse, as it is let go.
  void aimAt(Obj item, Obj target, float handAbove) const;
  void stopAiming(Obj item, Obj target) const;
  // The rows of an item carried to a target: `aimAt` as it is picked up, `stopAiming` as it is let go, and then
  // `letGo` for what else stops with it. The target is read at each touch, so the scene may fill it later.
  void aimRows(Match item, const Obj& target, float handAbove, std::function<void()> letGo = {});
  // The rows of a hand that rubs pieces one after another, `turn` being the one whose turn it is: held, it arms that
  // piece; let go, the pointing hand is back over it, and the rub's sound stops. Each contact with a piece is `rub`.
  void rubRows(Match hand, Match piece, const List<Obj>& pieces, const int& turn, float handAbove,
               const Ref<AudioSource>& sound, std::function<void(Obj)> rub);
  void playHand(std::string_view clip) const;
  void burst() const;
  // A burst, and the sound of a finished step.
  void celebrate() const;

  void showBar(float value) const;
  void advanceBar(float step) const { showBar(statusSlider->value() + step); }
  // Empties and hides the bar, and forgets a half-done fill.
  void clearBar();
  // One contact report. The one that completes the fill also tidies up, celebrates, and returns true.
  bool fill(const EasedFill& work);

  // An item has reached its target, and neither takes part any longer.
  static void drop(Obj item, Obj target);
  // A drop that a clip of the table carries out: `sound` comes a second into it, the celebration `settle` after that.
  Routine dropByClip(Obj item, Obj target, std::string_view clip, Ref<AudioSource> sound, float settle);
  // Carries a thing down into its place from just above it, and hides it there.
  Routine lowerOnto(Obj item, Obj place);
  Animation& tableClips() const { return *tableItems->get<Animation>(); }

  const TouchRules& rules() const { return rules_; }
  // For the steps that a level owns and that answer touches of their own.
  TouchRules& rules() { return rules_; }
  void noteProgress();

  void onStart() override;

 protected:
  struct Frame {
    float firstWait = 0.5F;
    bool showsInterstitial = true;
    bool interstitialFirst = false;  // asked for before the first step, not after it
    // The scenes that the end panel's buttons load.
    std::string_view next;
    std::string_view replay;
    std::string_view home = "selection";
    float levelUpWait = 1.2F;  // from the last bite to the end panel
  };

  explicit RecipeLevel(Frame frame) : frame_(frame) {}
  // For a level whose scenes differ in whether they open with an interstitial.
  void setInterstitial(bool shows) { frame_.showsInterstitial = shows; }
  // For a level that serves several scenes, and learns its way on from the one it is in.
  void leadOn(std::string_view next, std::string_view replay) {
    frame_.next = next;
    frame_.replay = replay;
  }

  TouchRules rules_;

 private:
  void leaveFor(std::string_view scene) const;

  Frame frame_;
  std::vector<RoutineId> openings_;
  bool underWay_ = false;
};

}  // namespace game
