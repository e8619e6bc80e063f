/*
 * Moves clips through time. A player is in the world's list only while it is enabled, and each
 * advance poses the clip and raises the events of the stretch just played. Animator first picks a
 * transition, then advances whichever clip is current.
 */
#include "engine/animation.h"

#include "engine/log.h"
#include "engine/systems.h"
#include "engine/world.h"

namespace engine {

void ClipPlayer::add(Clip clip) {
  clips_.push_back(std::make_shared<const Clip>(std::move(clip)));
  if (!default_) default_ = clips_.back();
}

ClipPlayer::ClipPtr ClipPlayer::named(std::string_view name) const {
  for (const ClipPtr& clip : clips_) {
    if (clip->name() == name) return clip;
  }
  throw GameError(log::join(object()->path(), " has no clip named ", name));
}

void ClipPlayer::onEnable() {
  world().systems().clipPlayers.push_back(this);
  if (playOnShow && !playing_) playFromStart(default_);
}

void ClipPlayer::onDisable() {
  std::erase(world().systems().clipPlayers, this);
  playing_ = false;
  current_ = {};
}

void ClipPlayer::playFromStart(ClipPtr clip) {
  if (!clip || !isLive()) return;
  current_ = clip;
  time_ = 0;
  playing_ = fresh_ = true;
  clip->pose(0);
}

void ClipPlayer::advance(float seconds) {
  if (!playing_ || seconds * speed <= 0) return;
  // All bookkeeping comes first: a key or an event may stop this player, or start another clip on it.
  const ClipPtr clip = current_;
  // A fresh pass starts from -1, so that the clip's very beginning counts as not yet passed.
  const float from = std::exchange(fresh_, false) ? -1 : time_;
  time_ += seconds * speed;
  const bool passEnds = time_ + 10 * kTimeSlack >= clip->length();
  const float to = passEnds ? clip->length() : time_;
  if (passEnds) {
    // A looping clip of 1 s at 0.95 that moves 0.1 is posed at 1 and carries 0.05 into its next
    // pass. The max matters when the slack ends a pass just short of the length.
    time_ = std::max(0.F, time_ - clip->length());
    playing_ = fresh_ = clip->loops();
  }
  clip->pose(to);
  clip->raiseEvents(from, to);
}

void Animation::play() {
  if (!isPlaying() || current_ != default_) playFromStart(default_);
}

void Animation::play(std::string_view clip) {
  default_ = named(clip);
  play();
}

void Animator::onDisable() {
  ClipPlayer::onDisable();
  triggers_.clear();
}

bool Animator::isDue(const Transition& transition) {
  if (!transition.from.empty() && !isIn(transition.from)) return false;
  if (!transition.flag.empty() && flags_[transition.flag] != transition.flagValue) return false;
  if (!transition.trigger.empty()) return triggers_.contains(transition.trigger);
  // Without a trigger, a state never leads to itself; otherwise a flag that stays set would
  // restart its clip at every advance.
  return !isIn(transition.to) && (!transition.flag.empty() || (current_ && !isPlaying()));
}

void Animator::advance(float seconds) {
  for (const Transition& transition : transitions) {
    if (!isDue(transition)) continue;
    // The first transition due wins and uses up its trigger; other triggers stay set for later
    // advances.
    triggers_.erase(transition.trigger);
    play(transition.to);
    break;
  }
  ClipPlayer::advance(seconds);
}

}  // namespace engine
