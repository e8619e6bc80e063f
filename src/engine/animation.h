// The two components that play clips. Playing on a hidden object is harmless, and hiding an object stops its clip.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"
#include "engine/component.h"

namespace engine {

class ClipPlayer : public Component {
 public:
  bool playOnShow = false;  // plays the default clip whenever the object is shown
  float speed = 1;          // 0 pauses

  // The first clip added is the default one.
  void add(Clip clip);
  bool isPlaying() const { return playing_; }
  void stop() { playing_ = false; }

  void onEnable() override;
  void onDisable() override;

 protected:
  using ClipPtr = std::shared_ptr<const Clip>;

  // An error if there is no such clip.
  ClipPtr named(std::string_view name) const;
  void playFromStart(ClipPtr clip);
  virtual void advance(float seconds);

  ClipPtr default_;
  ClipPtr current_;

 private:
  friend class World;

  std::vector<ClipPtr> clips_;
  float time_ = 0;
  bool fresh_ = false;
  bool playing_ = false;
};

// Plays clips by name.
class Animation final : public ClipPlayer {
 public:
  // Plays the default clip. If that is playing already, it goes on.
  void play();
  // Makes that clip the default one, and plays it.
  void play(std::string_view clip);
};

// A set of states, each a clip and named after it, and the triggers and flags that lead from one to another.
class Animator final : public ClipPlayer {
 public:
  // Taken when all that it names holds. One that names no trigger and no flag is taken when its clip ends.
  struct Transition {
    std::string from;  // empty: from any state
    std::string to;
    std::string trigger;
    std::string flag;
    bool flagValue = true;
  };
  std::vector<Transition> transitions;

  // Plays a state from its beginning.
  void play(std::string_view state) { playFromStart(named(state)); }
  bool isIn(std::string_view state) const { return current_ && current_->name() == state; }
  // Stays set until a transition uses it, or the animator is switched off.
  void trigger(std::string name) { triggers_.insert(std::move(name)); }
  void setFlag(const std::string& name, bool value) { flags_[name] = value; }

  void onDisable() override;

 private:
  void advance(float seconds) override;
  bool isDue(const Transition& transition);

  std::set<std::string> triggers_;
  std::map<std::string, bool> flags_;
};

}  // namespace engine
