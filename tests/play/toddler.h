// A simulated toddler, who plays any scene without knowing a thing about it.
//
// It goes by what a child sees (sight.h) and acts through its fingers (fingers.h). Between bouts of mischief it tries
// in earnest: it picks up what is new, pulses or has the hand on it, brings that to whatever lies ready, keeps at it
// while the bar moves, and tires of whatever leads nowhere. The seed decides its temperament and its every whim.
#pragma once

#include <map>
#include <string>

#include "play/fingers.h"
#include "play/sight.h"

namespace play {

class Toddler {
 public:
  // `afterFrame` ends the play by throwing.
  Toddler(Rig& rig, std::uint64_t seed, std::function<void()> afterFrame);

  // Does one thing, which takes at least a frame.
  void act();
  void handsOff() { fingers_.liftAll(); }

  // Leaves these things alone, by their paths, until the rig has played that many frames.
  void spare(std::set<std::string> paths, int untilFrame) { fingers_.spare(std::move(paths), untilFrame); }
  // The path of the last button that it pressed.
  const std::string& lastButton() const { return fingers_.lastButton(); }

 private:
  // How often each thing has been tried, by its path.
  using Tally = std::map<std::string, float>;

  // What it may press, now.
  std::vector<Pressable> temptations() const;

  // In earnest.
  void tryInEarnest();
  std::optional<Pressable> choose();
  void use(const Pressable& thing);
  void keepPressing(engine::Obj thing);
  void carryAround(engine::Obj thing, const engine::List<engine::Obj>& targetsBefore);
  void workAt(engine::Obj tool, const std::function<engine::Vec2()>& place, engine::Obj target);
  void copyTheHand();
  void letGo();

  // Mischief.
  void misbehave();
  void tapAnywhere();
  void mash();
  void snatch();
  void dropSomewhere(const Pressable& thing);
  void scribble(float seconds);

  bool chance(float probability) { return play::chance(random_, probability); }
  int frames(float least, float most) { return framesIn(random_.between(least, most)); }
  engine::Vec2 anywhere() { return anywhereIn(stage(), random_); }
  // An index, each as likely as its weight.
  std::size_t weighted(const std::vector<float>& weights);

  engine::Random random_;
  float naughtiness_;  // the share of its doings that are mischief
  float speed_;        // of its finger, in units a frame
  Fingers fingers_;
  Tally pressed_;
  Tally visited_;
};

}  // namespace play
