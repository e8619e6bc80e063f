/*
 * Runs the timed motion behind the tween functions. A started tween becomes a Run, which waits out
 * its delay, ends its rivals in clearWayFor, fixes its end points in begin, and is then moved by
 * advance and apply. Glides write to the object's pose or pass on a value, while shakes and
 * punches only keep an offset, which refreshFlourish adds up on the object. Ending a run only
 * marks it as over: the public advance erases it after its loop, so callbacks may start and stop
 * tweens meanwhile.
 */
#include "engine/tweens.h"

#include <algorithm>

#include "engine/systems.h"
#include "engine/world.h"

namespace engine {
namespace {

using Property = TweenKind::Property;
using Manner = TweenKind::Manner;

Vec3 read(const Object& object, Property property, bool local) {
  if (property == Property::scale) return object.scale();
  if (property == Property::rotation) return local ? object.localRotation() : object.rotation();
  return local ? object.localPosition() : object.position();
}

void write(Object& object, Property property, bool local, Vec3 value) {
  if (property == Property::scale) object.setScale(value);
  if (property == Property::rotation) local ? object.setLocalRotation(value) : object.setRotation(value);
  if (property == Property::position) local ? object.setLocalPosition(value) : object.setPosition(value);
}

// The vector that the arguments give; what they leave out comes from `otherwise`.
Vec3 given(const Tween& args, Property property, Vec3 otherwise) {
  const MaybeVec3& whole = property == Property::scale      ? args.scale
                           : property == Property::rotation ? args.rotation
                                                            : args.position;
  const Vec3 base = whole.value_or(otherwise);
  return {args.x.value_or(base.x), args.y.value_or(base.y), args.z.value_or(base.z)};
}

// Shifts an end angle by one full turn where that is nearer: from 350 to 10 differs by -340, so
// the end becomes 370 and the axis turns 20 forward. One turn is all it corrects, so angles more
// than 540 apart still take a longer way.
Vec3 byShorterArc(Vec3 from, Vec3 to) {
  const auto nearer = [](float start, float end) {
    return end - start > 180 ? end - 360 : end - start < -180 ? end + 360 : end;
  };
  return {nearer(from.x, to.x), nearer(from.y, to.y), nearer(from.z, to.z)};
}

Vec3 jitter(Vec3 amount) {
  Random& random = world().systems().effectsRandom;
  return {amount.x * random.between(-1, 1), amount.y * random.between(-1, 1), amount.z * random.between(-1, 1)};
}

}  // namespace

void Tweens::start(Obj object, TweenKind kind, Way way, Tween args) {
  Object& target = *object;
  const float delay = args.delay;
  // Runs live on the heap, so this reference stays good when a callback starts more tweens and the
  // vector grows.
  Run& run = *runs_.emplace_back(new Run{.object = target, .kind = kind, .way = way, .args = std::move(args)});
  run.elapsed = -delay;
  if (delay <= 0 && !clearWayFor(run)) return;
  if (way == Way::from) {
    // The end is where the object stands now, read before the jump overwrites it. The jump is made
    // at once, even under a delay.
    run.to = read(target, kind.property, run.args.local);
    write(target, kind.property, run.args.local, given(run.args, kind.property, run.to));
  }
  if (delay <= 0) begin(run);
}

bool Tweens::clearWayFor(Run& run) {
  if (run.kind.property == Property::value) return true;
  for (const auto& rival : runs_) {
    if (rival.get() == &run || !rival->isOn(run.object) || rival->kind != run.kind) continue;
    if (!rival->begun && !rival->paused) continue;
    const bool isRepeat = !rival->paused && rival->way == run.way && rival->args == run.args;
    end(isRepeat ? run : *rival);
    if (isRepeat) return false;
  }
  return true;
}

void Tweens::begin(Run& run) {
  const Tween& args = run.args;
  const Property property = run.kind.property;
  if (run.kind.manner != Manner::glide) {
    run.to = given(args, property, {});
  } else if (property == Property::value) {
    run.from.x = args.from;
    run.to.x = args.to;
  } else {
    // Read only now, so a delayed tween starts from where the object is when the delay ends.
    run.from = read(*run.object, property, args.local);
    if (run.way == Way::to) run.to = given(args, property, run.from);
    if (property == Property::rotation) run.to = byShorterArc(run.from, run.to);
  }
  if (!args.path.empty()) {
    std::vector<Vec3> points = args.path;
    if ((points.front() - run.from).length() > 1e-4F) points.insert(points.begin(), run.from);
    run.path = Path(points);
  }
  const float distance = run.path.empty() ? (run.to - run.from).length() : run.path.length();
  // An empty `speed` compares as less than any number, so `time` is used. 10 units at speed 4 take
  // 2.5 seconds.
  run.duration = args.speed > 0.F ? distance / *args.speed : args.time;
  run.elapsed = 0;
  run.begun = true;
  args.onStart();
}

// By index, because callbacks add tweens; those first move in the next frame.
void Tweens::advance(float seconds) {
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
    Run& run = *runs_[i];
    if (!run.over && !run.paused && run.object && seconds > 0) advance(run, seconds);
  }
  std::erase_if(runs_, [](const auto& run) { return run->over || !run->object; });
}

void Tweens::advance(Run& run, float seconds) {
  run.elapsed += seconds;
  if (!run.begun) {
    if (run.elapsed + kTimeSlack >= 0 && clearWayFor(run)) begin(run);
    return;
  }
  if (run.elapsed + kTimeSlack < 0) return;  // resting between passes

  // A duration of zero ends its pass here at once, which also keeps the division below from
  // dividing by zero.
  const bool passEnds = run.elapsed + kTimeSlack >= run.duration;
  const float progress = passEnds ? 1 : static_cast<float>(std::max(run.elapsed, 0.0) / run.duration);
  apply(run, run.backwards ? 1 - progress : progress);
  // onUpdate may have stopped this tween, and then there is no completion call.
  if (!passEnds || run.over) return;

  // Ended before onComplete runs, so that callback can start an identical tween without its being
  // dropped as a repeat.
  if (run.args.loop == Loop::none) end(run);
  if (run.args.loop == Loop::pingPong) run.backwards = !run.backwards;
  // Time left over from the pass is dropped. A rest of 0.5 sets -0.5, and the next pass moves once
  // that has run up to zero.
  run.elapsed = run.backwards ? 0 : -run.args.rest;
  run.args.onComplete();
}

void Tweens::apply(Run& run, float progress) {
  const bool isFirstFrame = std::exchange(run.fresh, false);
  if (run.kind.manner == Manner::glide) {
    const float share = eased(run.args.ease, progress);
    const Vec3 value = run.path.empty() ? mix(run.from, run.to, share) : run.path.at(share);
    write(*run.object, run.kind.property, run.args.local, value);
    return run.args.onUpdate(run.kind.property == Property::value ? value.x : progress);
  }
  if (run.kind.manner == Manner::punch) {
    run.offset = run.to * eased(Ease::punch, progress);
  } else {
    // The first frame shows the full amount, later ones a random share that shrinks: an amount of
    // 2 at progress 0.75 stays within 0.5 either way.
    run.offset = isFirstFrame ? run.to : jitter(run.to * (1 - progress));
  }
  refreshFlourish(*run.object);
  run.args.onUpdate(progress);
}

void Tweens::end(Run& run) {
  // Marked first, since refreshFlourish counts only runs that are not over and so leaves this
  // offset out.
  run.over = true;
  if (run.offset != Vec3{}) refreshFlourish(*run.object);
}

void Tweens::refreshFlourish(Object& object) const {
  Flourish& sum = object.flourish;
  sum.position = sum.rotation = sum.scale = {};
  for (const auto& run : runs_) {
    if (!run->isOn(object)) continue;
    if (run->kind.property == Property::position) sum.position += run->offset;
    if (run->kind.property == Property::rotation) sum.rotation += run->offset;
    if (run->kind.property == Property::scale) sum.scale += run->offset;
  }
}

void Tweens::stop(Obj object) {
  for (const auto& run : runs_) {
    if (run->isOn(object)) end(*run);
  }
}

void Tweens::setPaused(Obj object, bool paused) {
  for (const auto& run : runs_) {
    if (run->isOn(object)) run->paused = paused;
  }
}

int Tweens::count(Obj object) const {
  return static_cast<int>(std::ranges::count_if(runs_, [object](const auto& run) { return run->isOn(object); }));
}

// Only a glide that has begun counts, as begin works out the duration; a move still in its delay
// gives 0.
float Tweens::moveTime(Obj object) const {
  for (const auto& run : runs_) {
    if (run->isOn(object) && run->begun && run->kind == TweenKind{Property::position}) return run->duration;
  }
  return 0;
}

}  // namespace engine
