// How some of the tray cakes are put on show: the cream and the fruit chosen for the tray wait out of the oven's heat,
// the shelf's places are faint until they are filled, and the hand at the meal points at the next mouthful.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "scenes/props/streams.h"
#include "scenes/stage.h"
#include "scenes/sweets/bakery/eaten_from_the_top.h"

namespace scenes::bakery {

// A bowl carried over the tin pours its cream out in a stream, in the cream's own colour, from the lip it is tipped
// towards, while it is held mouth down and has cream left in it; upright or empty, the stream stops.
class PoursWhileTipped final : public Component {
 public:
  List<Ref<ParticleSystem>> streams;  // from its right lip, then from its left
  int layer = 0;                      // the bowl's child that holds its cream
  List<Sprite> looks;                 // what the cream can look like in the bowl
  List<Color> colours;                // and, for each, the colour of its stream
  float mouthDown = 70;               // degrees from upright from which it pours

  void onLateFrame() override {
    const Obj cream = object()->child(layer);
    const float turned = std::remainder(object()->angle(), 360.F);
    const bool full = cream->shown() && cream->alpha() > 0.05F;
    for (int i = 0; i < streams.count(); ++i) {
      const bool towards = i == 0 ? turned < -mouthDown : turned > mouthDown;
      pour(streams[i], full && towards, cream->sprite());
    }
  }

 private:
  void pour(const Ref<ParticleSystem>& stream, bool pouring, const Sprite& look) const {
    if (pouring == stream->isEmitting()) return;
    if (!pouring) {
      stream->stop();
      return;
    }
    for (int i = 0; i < looks.count() && i < colours.count(); ++i) {
      if (looks[i] == look) props::recolour(stream, colours[i]);
    }
    stream->play();
  }
};

// The cream and the fruit chosen for the tray stay where the child put them, on the batter, through the oven and the
// chocolate; when the tin's sides are lifted off, the cake under them carries the very same dollop and fruit, baked on,
// where they were and at the size they were, already there as the tin rises. What the cake takes from the tray still
// sees them there.
class ToppedAfterBaking final : public Component {
 public:
  Obj tray;
  List<Obj> toppings;  // on the tray
  Obj cake;
  List<Obj> onTheCake;  // the same, on the cake that is turned out
  Obj plates;           // of the fruit, which go once it is chosen

  void onLateFrame() override {
    // The cake stands in the tin once the tin's contents give way to it.
    if (!chosen_ && toppings.back()->shown() && !plates->shown()) chosen_ = true;
    const bool turnedOut = chosen_ && cake->shown() && !toppings.front()->shown();
    if (turnedOut && !placed_) putWhereTheyWere();
    for (const Obj& topping : onTheCake) fade(topping, turnedOut ? 1 : 0);
  }

 private:
  // The cake turned out stands just where it stood in the tin: each of its toppings takes the place, the size and the
  // baked colour that the one in the tin had on the stage.
  void putWhereTheyWere() {
    placed_ = true;
    for (int i = 0; i < toppings.count() && i < onTheCake.count(); ++i) {
      const Obj from = toppings[i];
      const Obj to = onTheCake[i];
      const Vec2 size = sizeOnStage(from);
      const Vec2 under = sizeOnStage(to->parent());
      if (under.x == 0 || under.y == 0) continue;
      to->setPosition(from->position());
      to->setScale({size.x / under.x, size.y / under.y, 1});
      const Color baked = from->get<SpriteRenderer>()->color;
      to->get<SpriteRenderer>()->color = baked.withAlpha(to->get<SpriteRenderer>()->color.a);
    }
  }

  static Vec2 sizeOnStage(Obj thing) {
    Vec2 size{1, 1};
    for (Obj at = thing; at; at = at->parent()) size = {size.x * at->scale().x, size.y * at->scale().y};
    return size;
  }

  static void fade(const Obj& topping, float alpha) {
    Color& color = topping->get<SpriteRenderer>()->color;
    if (color.a != alpha) color.a = alpha;
  }

  bool chosen_ = false;
  bool placed_ = false;
};

// What was set on the batter rides up on the sponge as it rises in the oven, to its top over the tin's rim, and takes
// a warm, baked tint as the sponge goes golden.
class RidesUpAsItBakes final : public Component {
 public:
  Obj baked;
  List<Obj> toppings;
  float rise = 0;       // how far the top rises, in the tin's space
  Color tint{1, 1, 1};  // of a topping once it is wholly baked
  List<Obj> toasts;     // what shows on the toppings as they bake, such as a meringue's golden tips

  void onLateFrame() override {
    if (starts_.empty()) {
      for (const Obj& topping : toppings) starts_.push_back(topping->localPosition().y);
    }
    const float risen = std::min(1.F, baked->alpha()) * rise;  // opaque may be given as more than 1
    for (int i = 0; i < toppings.count(); ++i) {
      const Vec3 at = toppings[i]->localPosition();
      const float y = starts_[static_cast<std::size_t>(i)] + risen;
      if (at.y != y) toppings[i]->setLocalPosition({at.x, y, at.z});
      const float bake = risen / (rise == 0 ? 1 : rise);
      Color& color = toppings[i]->get<SpriteRenderer>()->color;
      const Color warm{1 + ((tint.r - 1) * bake), 1 + ((tint.g - 1) * bake), 1 + ((tint.b - 1) * bake), color.a};
      if (color != warm) color = warm;
    }
    const float toasted = rise == 0 ? 0 : std::min(1.F, baked->alpha());
    for (const Obj& toast : toasts) {
      if (toast->alpha() != toasted) toast->setAlpha(toasted);
    }
  }

 private:
  std::vector<float> starts_;
};

// The chocolate piped on the baked sponge in dots runs together: once the last dot is down, the dots spread wider
// over a moment until they meet, and the top is coated whole before the tin is lifted off.
class ChocolateRunsTogether final : public Component {
 public:
  Obj coat;   // masked by its spots while it is piped
  Obj spots;  // the coat's spots

  void onLateFrame() override {
    constexpr int kFrames = 40;      // how long the dots take to meet
    constexpr float kSpread = 2.6F;  // how much wider each dot has spread when they have
    const auto picture = coat->get<SpriteRenderer>();
    if (frame_ < 0) {
      // The piping's end uncovers the whole coat at once; it is covered again, and uncovered by the spreading dots.
      if (picture->masking != Masking::none || !coat->shown()) return;
      picture->masking = Masking::inside;
      frame_ = 0;
      for (const Obj spot : spots->children()) {
        sizes_.push_back(spot->scale());
        spot->show();
        spot->enable<SpriteMask>();
      }
    }
    if (frame_ > kFrames) return;
    const float t = static_cast<float>(frame_) / kFrames;
    const float grown = 1 + ((kSpread - 1) * t * (2 - t));
    for (int i = 0; i < spots->childCount(); ++i) spots->child(i)->setScale(sizes_[i] * grown);
    if (++frame_ <= kFrames) return;
    picture->masking = Masking::none;
    for (int i = 0; i < spots->childCount(); ++i) {
      const Obj spot = spots->child(i);
      spot->disable<SpriteMask>();
      spot->hide();
      spot->setScale(sizes_[i]);
    }
  }

 private:
  int frame_ = -1;
  std::vector<Vec3> sizes_;
};

// A place on the shelf shows as a faint shadow of its thing while it waits for it, so that it never reads as a second,
// dark copy beside the thing coming in; once the thing is in its place, it is drawn in its own colours, whole.
class ShelfPlacesShowFaintly final : public Component {
 public:
  List<Obj> places;

  void onLateFrame() override {
    constexpr float kFaint = 0.35F;
    for (const Obj& place : places) {
      Color& color = place->get<SpriteRenderer>()->color;
      const bool filled = color.r == 1 && color.g == 1 && color.b == 1;
      const float alpha = filled ? 1 : kFaint;
      if (color.a != alpha) color.a = alpha;
    }
  }
};

// Where the next mouthful comes off: on the cake that the next bite of the right-hand column left takes, below what
// the bites above it have taken and above its own lower edge, so that the hand points at cake that is still there,
// never at the board or the air above the cake's top.
inline std::optional<Vec2> endBite(Obj bites) {
  constexpr float kOnTheTop = 0.8F;  // below the top of the cake, in its own space
  constexpr float kTop = 1.16F;      // the back of the cake's top
  constexpr float kFoot = -0.5F;     // a little above the cake's foot on the board
  constexpr float kRound = 0.8F;     // how far a bite reaches for sure, of its picture's half width
  const auto eaten = bites->get<EatenFromTheTop>();
  for (std::size_t column = eaten->columns.size(); column-- > 0;) {
    const auto left = std::ranges::count_if(eaten->columns[column], [](const Obj& bite) {
      const auto shape = bite->get<CircleShape>();
      return bite->active() && shape && shape->enabled();
    });
    if (left == 0) continue;
    const Obj bite = eaten->columns[column][0];
    const auto mask = bite->get<SpriteMask>();
    const float reach = kRound * boundsOf(*mask->sprite).max.x * bite->scale().x;
    const std::vector<Vec3>& places = eaten->places[column];
    const auto next = static_cast<std::size_t>(left - 1);
    const float lowest = std::max(places[next].y - reach, kFoot);
    const float highest = next + 1 < places.size() ? places[next + 1].y - reach : kTop;
    return bites->toWorld()(Vec2{places[next].x, std::min((lowest + highest) / 2, kOnTheTop)});
  }
  return std::nullopt;
}

}  // namespace scenes::bakery
