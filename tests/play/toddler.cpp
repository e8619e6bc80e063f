#include "play/toddler.h"

#include <algorithm>
#include <numeric>

#include "engine/controls.h"
#include "engine/log.h"

namespace play {
namespace {

using namespace engine;

// How long it takes to notice that something has changed.
constexpr int kGlance = 6;

bool contains(const List<Obj>& objects, Obj object) {
  return std::ranges::find(objects, object) != objects.end();
}

bool isPointedAt(Vec2 place, const std::vector<Vec2>& tips) {
  return std::ranges::any_of(tips, [&](Vec2 tip) { return (tip - place).length() < 1.3F; });
}

Vec3 lookOf(Obj object) {
  return object->scale() + object->flourish.scale;
}

// Tells whether the bar has moved since it was last asked.
class BarWatch {
 public:
  bool moved() {
    const float before = std::exchange(reading_, barReading());
    return reading_ != before;
  }

 private:
  float reading_ = barReading();
};

// Tells whether a picture has appeared since it was last asked.
class PromptWatch {
 public:
  bool appeared() {
    const auto before = std::exchange(pictures_, picturesInView());
    return std::ranges::any_of(pictures_, [&](Obj picture) { return !contains(before, picture); });
  }

 private:
  List<Obj> pictures_ = picturesInView();
};

}  // namespace

Toddler::Toddler(Rig& rig, std::uint64_t seed, std::function<void()> afterFrame)
    : random_(~seed * 0x9e3779b97f4a7c15ULL),
      naughtiness_(random_.between(0.15F, 0.55F)),
      speed_(random_.between(0.15F, 0.5F)),
      fingers_(rig, random_, random_.between(0.03F, 0.3F), std::move(afterFrame)) {}

std::vector<Pressable> Toddler::temptations() const {
  auto things = pressables();
  std::erase_if(things,
                [&](const Pressable& thing) { return isWayOut(thing.object) || fingers_.spares(thing.object); });
  return things;
}

void Toddler::act() {
  if (chance(naughtiness_)) {
    misbehave();
  } else {
    tryInEarnest();
  }
  fingers_.up();
  fingers_.wait(1 + frames(0, 0.3F));
}

void Toddler::tryInEarnest() {
  if (!fingertips().empty() && chance(0.1F)) return copyTheHand();
  if (const auto thing = choose()) use(*thing);
}

std::optional<Pressable> Toddler::choose() {
  constexpr float kWaiting = 0.15F;  // the appeal of doing nothing, where that of a new thing is 1
  constexpr float kForgetting = 0.995F;
  for (auto& [path, tries] : pressed_) tries *= kForgetting;

  auto things = temptations();
  std::vector<Vec3> looks;
  for (const Pressable& thing : things) looks.push_back(lookOf(thing.object));
  fingers_.wait(2);

  const auto tips = fingertips();
  std::vector<float> appeal;
  for (std::size_t i = 0; i < things.size(); ++i) {
    const Obj object = things[i].object;
    if (!object) {
      appeal.push_back(0);
      continue;
    }
    const float boredom = 1 + pressed_[object->path()];
    const bool beckons = lookOf(object) != looks[i] || isPointedAt(things[i].at, tips);
    appeal.push_back(beckons ? 6 / boredom : 1 / (boredom * boredom));
  }
  appeal.push_back(kWaiting);

  const std::size_t chosen = weighted(appeal);
  if (chosen == things.size()) return {};
  const auto point = pressPointOf(things[chosen].object);
  return point ? std::optional(Pressable{things[chosen].object, *point}) : std::nullopt;
}

void Toddler::use(const Pressable& thing) {
  const Obj object = thing.object;
  const std::string path = object->path();
  log::debug("tries ", path);
  ++pressed_[path];
  if (object->get<Button>() && !object->get<DragEvents>() && chance(0.9F)) {
    return fingers_.tap(thing.at, frames(0, 0.25F));
  }

  const auto targetsBefore = targetsInView();
  const std::string numbersBefore = numbersInView();
  BarWatch bar;
  fingers_.down(thing.at);
  fingers_.wait(kGlance);
  if (!fingers_.holds(object)) return;

  // A tug shows whether it comes along.
  const Vec2 stood = object->position().xy();
  const bool working = bar.moved();
  fingers_.slideTo(thing.at + (stage().centre() - thing.at) * 0.03F + Vec2{0.3F, 0.3F}, speed_);
  fingers_.wait(2);
  if (!fingers_.holds(object)) return;
  const bool follows = (object->position().xy() - stood).length() > 0.15F;

  if (!follows && (working || bar.moved())) {
    pressed_[path] = 0;
    keepPressing(object);
  } else if (follows || chance(0.5F)) {
    carryAround(object, targetsBefore);
  }
  // A counter on stage went up: something that pays stays interesting for longer.
  if (numbersInView() != numbersBefore) pressed_[path] /= 2;
  letGo();
}

// Holds while the bar moves. If a sign pops up meanwhile it mostly lets go, and waits for the next sign.
void Toddler::keepPressing(Obj thing) {
  BarWatch bar;
  PromptWatch prompt;
  const bool heedsSigns = chance(0.85F);
  do {
    fingers_.wait(kGlance);
    if (heedsSigns && prompt.appeared() && chance(0.9F)) {
      fingers_.up();
      fingers_.wait(kGlance);
      PromptWatch next;
      for (int waited = 0; waited < framesIn(2) && !next.appeared(); waited += kGlance) fingers_.wait(kGlance);
      return;
    }
  } while (fingers_.holds(thing) && bar.moved());
}

// Takes the thing from one likely place to the next, until the game takes it over or the child has had enough.
void Toddler::carryAround(Obj thing, const List<Obj>& targetsBefore) {
  const bool hadShape = static_cast<bool>(liveShapeOf(thing));
  const Vec2 pickedUpAt = fingers_.place();
  const auto stillHas = [&] { return fingers_.holds(thing) && (!hadShape || liveShapeOf(thing)); };

  for (bool keen = true; keen && stillHas();) {
    const auto tips = fingertips();
    auto targets = targetsInView();
    std::erase_if(targets, [&](Obj target) { return target->isWithin(thing); });
    std::vector<float> appeal;
    for (const Obj& target : targets) {
      const bool invites = !contains(targetsBefore, target) || isPointedAt(middleOf(target), tips);
      // What could be picked up itself is less likely to be a place to put something.
      const float promise = (invites ? 8.F : 1.F) * (target->get<Touchable>() ? 0.2F : 1.F);
      const float distance = (middleOf(target) - fingers_.place()).length();
      appeal.push_back(promise / (1 + visited_[thing->path() + " " + target->path()] / 2) / (1 + distance / 8));
    }
    appeal.push_back(tips.empty() ? 0 : 0.5F);
    appeal.push_back(0.1F);

    const std::size_t chosen = weighted(appeal);
    if (chosen < targets.size()) {
      const Obj target = targets[chosen];
      ++visited_[thing->path() + " " + target->path()];
      log::debug("  on ", target->path());
      const Vec2 size = liveShapeOf(target)->outline().bounds.size();
      const Vec2 aim = anywhereIn(Rect::around({}, size / 3), random_);
      workAt(
          thing, [&, last = middleOf(target)]() mutable { return (last = target ? middleOf(target) : last) + aim; },
          target);
      keen = chance(targets.size() > 6 ? 0.9F : 0.6F);
    } else {
      // Where the hand points or, for want of a hint, somewhere across the stage.
      const Vec2 place = chosen == targets.size() ? tips[random_.below(static_cast<int>(tips.size()))]
                                                  : mix(anywhere(), pickedUpAt * -0.3F, 0.5F);
      workAt(thing, [place] { return place; }, {});
      keen = chance(0.3F);
    }
  }
}

// Brings the tool's working part to the place, and holds it still or rubs it there for a while, and for as long as
// the bar moves.
void Toddler::workAt(Obj tool, const std::function<Vec2()>& place, Obj target) {
  const auto goesOn = [&] { return fingers_.holds(tool); };
  Vec2 grip = tool->position().xy() - fingers_.place();
  if (grip.length() > 3) grip = {};
  const auto fingerFor = [&](Vec2 spot) {
    return spot - grip - (middleOf(workingPartOf(tool)) - tool->position().xy());
  };
  for (int frame = 0; frame < framesIn(3) && goesOn(); ++frame) {
    if (fingers_.approach(fingerFor(place()), speed_)) break;
  }

  const float reach = chance(0.5F) ? random_.between(0.1F, 0.7F) : 0;
  BarWatch bar;
  float angle = 0;
  for (int patience = frames(0.1F, chance(0.5F) ? 0.6F : 4); patience > 0; patience -= kGlance) {
    for (int frame = 0; frame < kGlance; ++frame, angle += 0.2F) {
      if (!goesOn()) return;
      fingers_.approach(fingerFor(place() + Vec2{std::cos(angle), std::sin(angle)} * reach), speed_);
    }
    if (target && !liveShapeOf(target)) return;
    if (bar.moved() && !chance(naughtiness_ / 10)) patience = std::max(patience, 4 * kGlance);
  }
}

void Toddler::copyTheHand() {
  log::debug("copies the hand");
  fingers_.down(fingertips().front());
  for (int frame = frames(0, 2); frame > 0; --frame) {
    const auto tips = fingertips();
    fingers_.approach(tips.empty() ? fingers_.place() : tips.front(), speed_);
  }
}

// Not always at once: the step may be done, and the finger still down.
void Toddler::letGo() {
  if (chance(naughtiness_ / 2)) {
    log::debug("  holds on");
    if (chance(0.5F)) fingers_.wait(frames(0.5F, 4));
    scribble(random_.between(0, 3));
  }
  fingers_.up();
}

void Toddler::misbehave() {
  const auto things = temptations();
  switch (random_.below(things.empty() ? 3 : 7)) {
    case 0:
      return tapAnywhere();
    case 1:
      log::debug("scribbles");
      fingers_.down(anywhere());
      return scribble(random_.between(0.2F, 1.5F));
    case 2:
      return snatch();
    case 3:
    case 4:
      return mash();
    default:
      if (const auto thing = choose()) dropSomewhere(*thing);
  }
}

void Toddler::tapAnywhere() {
  log::debug("taps anywhere");
  for (int taps = 1 + random_.below(6); taps > 0; --taps) {
    const Vec2 at = anywhere();
    fingers_.tap(at, random_.below(8));
    fingers_.wait(1 + random_.below(10));
  }
}

// Drums on one thing, or on several by turns, faster than any animation.
void Toddler::mash() {
  const auto first = choose();
  if (!first) return;
  log::debug("mashes ", first->object->path());
  const auto others = temptations();
  const bool wanders = !others.empty() && chance(0.4F);
  Vec2 at = first->at;
  for (int taps = 2 + random_.below(6); taps > 0; --taps) {
    fingers_.tap(at, random_.below(4));
    fingers_.wait(1 + random_.below(8));
    if (wanders) at = others[random_.below(static_cast<int>(others.size()))].at;
  }
}

// Lies in wait, and grabs the first thing that comes within reach, at rest or not.
void Toddler::snatch() {
  List<Obj> known;
  for (const Pressable& thing : temptations()) known.push_back(thing.object);
  for (int waited = 0; waited < framesIn(2); waited += kGlance) {
    fingers_.wait(kGlance);
    for (const Pressable& thing : temptations()) {
      if (contains(known, thing.object)) continue;
      log::debug("snatches ", thing.object->path());
      return chance(0.5F) ? use(thing) : dropSomewhere(thing);
    }
  }
}

// Half-way to a target, on any target at all, anywhere, or off the edge; and sometimes it catches the thing again as
// it glides home.
void Toddler::dropSomewhere(const Pressable& thing) {
  log::debug("drops ", thing.object->path());
  fingers_.down(thing.at);
  fingers_.wait(1 + random_.below(kGlance));
  const auto targets = targetsInView();
  Vec2 to = anywhereIn(stage().grown(chance(0.4F) ? 4 : 0), random_);
  if (!targets.empty() && chance(0.6F)) to = middleOf(random_.pick(targets));
  if (chance(0.3F)) to = mix(thing.at, to, 0.5F);
  fingers_.slideTo(to, chance(0.2F) ? 20 : speed_ * 2);
  fingers_.wait(frames(0, 0.5F));
  fingers_.up();

  fingers_.wait(1 + random_.below(kGlance));
  if (!thing.object || !chance(0.3F)) return;
  if (const auto point = pressPointOf(thing.object)) dropSomewhere({thing.object, *point});
}

void Toddler::scribble(float seconds) {
  Vec2 to = anywhere();
  for (int frame = 0; frame < framesIn(seconds); ++frame) {
    if (fingers_.approach(to, speed_ * 1.5F)) to = anywhere();
  }
}

std::size_t Toddler::weighted(const std::vector<float>& weights) {
  float ticket = random_.between(0, std::accumulate(weights.begin(), weights.end(), 0.F));
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if ((ticket -= weights[i]) < 0) return i;
  }
  return weights.size() - 1;
}

}  // namespace play
