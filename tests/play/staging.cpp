#include "play/staging.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/controls.h"
#include "engine/particles.h"
#include "engine/placement.h"
#include "engine/pointer.h"
#include "play/sight.h"
#include "scenes/props/staging.h"

namespace play {
namespace {

using namespace engine;
using scenes::props::Staging;
using scenes::props::StagingKind;

constexpr int kStillFrames = 6;
constexpr float kStillness = 0.005F;
constexpr float kFaint = 0.05F;  // alpha below which a picture does not count as seen
constexpr float kLeeway = 4;     // px that a picture may stand over an edge or a zone: its soft rim
constexpr Vec2 kScreen{1280, 720};
constexpr int kPourGrace = 6;            // frames that a stream may lag behind its bar
constexpr int kBarPause = 2;             // frames that a filling bar may stand still
constexpr float kLandingLeeway = 0.15F;  // world units round a target's picture in which a stream still lands in it

bool isSomethingToTouch(Object& object) {
  return static_cast<bool>(object.get<Touchable>()) || static_cast<bool>(liveShapeOf(Obj(&object)));
}

// The nearest declaration on the object or above it.
Ref<Staging> declarationOf(Obj object) {
  return object->getAbove<Staging>();
}

std::optional<Rect> join(std::optional<Rect> a, Rect b) {
  if (!a) return b;
  return Rect::enclosing(std::array{a->min, a->max, b.min, b.max});
}

// What a rectangle of the object's own space covers in the world.
Rect inWorld(Obj object, Rect local) {
  const Affine& toWorld = object->toWorld();
  return Rect::enclosing(
      std::array{toWorld(local.min), toWorld(local.max), toWorld(local.at({0, 1})), toWorld(local.at({1, 0}))});
}

// What the ellipse inside a rectangle of the object's own space covers in the world. The game's buttons and tiles are
// round pictures, so this is what a widget shows: its rectangle while it stands upright, and less of the corners
// while it turns, as the settings gear does.
Rect roundInWorld(const Affine& toWorld, Rect local) {
  const Vec2 half = local.size() / 2;
  const Vec2 reach{std::hypot(toWorld.xAxis.x * half.x, toWorld.yAxis.x * half.y),
                   std::hypot(toWorld.xAxis.y * half.x, toWorld.yAxis.y * half.y)};
  const Vec2 middle = toWorld(local.centre());
  return {middle - reach, middle + reach};
}

// Where each shown thing is drawn: its pose with what is added to it only for the eye, such as the lift of a vessel
// held over a bowl, or a door swung wide that is seen edge on. A stream is drawn from where its vessel is seen.
using Drawn = std::unordered_map<const Object*, Affine>;

Drawn drawnPlaces() {
  Drawn drawn;
  Placement::walk([&](const Placement& placed) { drawn.emplace(placed.object, placed.drawn); });
  return drawn;
}

// The object's place in the world: as drawn, where that is known, or else as posed.
const Affine& placeOf(const Drawn* drawn, Obj object) {
  if (drawn) {
    if (const auto place = drawn->find(object.get()); place != drawn->end()) return place->second;
  }
  return object->toWorld();
}

Rect inWorld(const Affine& toWorld, Rect local) {
  return Rect::enclosing(
      std::array{toWorld(local.min), toWorld(local.max), toWorld(local.at({0, 1})), toWorld(local.at({1, 0}))});
}

std::optional<Rect> ownPicture(Obj object, const Drawn* drawn) {
  const auto graphic = object->get<Graphic>();
  if (!graphic || !graphic->isLive() || graphic->color.a < kFaint) return {};
  if (const auto widget = object->get<Widget>()) {
    // A text's box is room for its words, not what it shows.
    if (!graphic->sprite) return {};
    return roundInWorld(placeOf(drawn, object), widget->rect());
  }
  if (!graphic->sprite) return {};
  return inWorld(placeOf(drawn, object), boundsOf(*graphic->sprite));
}

// What the object shows, with what it holds that is not a thing to touch of its own, as posed or, given where things
// are drawn, as seen. What is drawn on another layer, or the ring that marks a choice, is not part of it.
std::optional<Rect> pictureOf(Obj object, const Drawn* drawn = nullptr) {
  std::optional<Rect> seen = ownPicture(object, drawn);
  for (const Obj& child : object->children()) {
    if (!child->shown() || isSomethingToTouch(*child) || child->get<Staging>()) continue;
    if (child->layer() != object->layer()) continue;
    // Nor is a widget hung on a thing of the stage, whose rectangle is measured for a canvas.
    if (child->get<Widget>() && !object->get<Widget>()) continue;
    if (const auto inside = pictureOf(child, drawn)) seen = join(seen, *inside);
  }
  return seen;
}

// An area is declared on a picture, or on a group that holds a picture which moves within it, such as a face that
// bobs; it counts while anything of it shows.
std::optional<Rect> zoneOf(Obj object, const Staging& staging) {
  if (!staging.area) return pictureOf(object);
  if (!pictureOf(object)) return {};
  return inWorld(object, *staging.area);
}

// What a window that clips its contents, such as a scrolling list, lets show of the object; none if nothing does.
std::optional<Rect> clippedBy(Obj object, Rect seen) {
  for (Obj above = object->parent(); above; above = above->parent()) {
    const auto window = above->get<Widget>();
    if (!window || !window->clipsChildren || !window->isLive()) continue;
    if (!seen.overlaps(window->bounds())) return {};
    seen = seen.cutTo(window->bounds());
  }
  return seen;
}

Rect inPixels(Rect world) {
  const Rect view = stage();
  const Vec2 scale{kScreen.x / view.size().x, kScreen.y / view.size().y};
  return {{(world.min.x - view.min.x) * scale.x, (view.max.y - world.max.y) * scale.y},
          {(world.max.x - view.min.x) * scale.x, (view.max.y - world.min.y) * scale.y}};
}

float across(Rect pixels) {
  return std::min(pixels.size().x, pixels.size().y);
}

bool overlaps(Rect a, Rect b, float leeway) {
  return a.grown(-leeway).overlaps(b) && a.cutTo(b).size().x > leeway && a.cutTo(b).size().y > leeway;
}

// What the object and what it holds show, as drawn.
std::optional<Rect> drawnPicture(const Drawn& drawn, Obj object) {
  std::optional<Rect> seen;
  const auto place = drawn.find(object.get());
  const auto graphic = object->get<Graphic>();
  if (place != drawn.end() && graphic && graphic->isLive() && graphic->sprite && graphic->color.a >= kFaint) {
    const Rect own = object->get<Widget>() ? object->get<Widget>()->rect() : boundsOf(*graphic->sprite);
    const Affine& toWorld = place->second;
    seen = Rect::enclosing(
        std::array{toWorld(own.min), toWorld(own.max), toWorld(own.at({0, 1})), toWorld(own.at({1, 0}))});
  }
  for (const Obj& child : object->children()) {
    if (!child->shown() || child->layer() != object->layer()) continue;
    if (const auto inside = drawnPicture(drawn, child)) seen = join(seen, *inside);
  }
  return seen;
}

// The object, or the nearest above it, that is declared of the kind.
Obj declaredAs(Obj object, StagingKind kind) {
  for (Obj above = object; above; above = above->parent()) {
    if (scenes::props::isDeclared(above, kind)) return above;
  }
  return {};
}

// Where a particle born at the system's place ends its flight, for a system that throws its particles alike.
Vec2 landingOf(const ParticleSystem& stream) {
  const Emitter& emitter = stream.emitter;
  const float heading = radians(emitter.direction);
  const float speed = (emitter.speed.min + emitter.speed.max) / 2;
  const float flight = (emitter.life.min + emitter.life.max) / 2;
  const Vec2 from = stream.object()->position().xy();
  return from + Vec2{std::cos(heading), std::sin(heading)} * speed * flight -
         Vec2{0, emitter.gravity * flight * flight / 2};
}

}  // namespace

// A pour is a vessel that pours, held by the finger, in a frame in which a bar fills. Its stream must be running, be
// born on the vessel as it is drawn (at its spout), and land in something that is poured into.
void StagingCheck::checkPour(World& world) {
  // Contacts are stepped 50 times a second, so a bar that fills may stand still in one frame of six.
  const float bar = barReading();
  if (lastBar_ && bar > *lastBar_) lastRise_ = frame_;
  lastBar_ = bar;
  const bool filling = lastRise_ && frame_ - *lastRise_ <= kBarPause;
  const Obj held = pointer().held();
  const Obj vessel = held && filling ? declaredAs(held, StagingKind::pourer) : Obj{};
  std::map<std::string, int> faults;
  if (vessel) {
    const Drawn drawn = drawnPlaces();
    Ref<ParticleSystem> running;
    for (const Obj& found :
         world.findAll([](Object& any) { return scenes::props::isDeclared(Obj(&any), StagingKind::stream); })) {
      if (declaredAs(found->parent(), StagingKind::pourer) != vessel || !found->shown()) continue;
      if (const auto system = found->get<ParticleSystem>(); system && system->isEmitting()) running = system;
    }
    const List<Obj> targets = world.findAll(
        [](Object& any) { return any.shown() && scenes::props::isDeclared(Obj(&any), StagingKind::pourTarget); });
    std::optional<std::string> fault;
    if (!running) {
      fault = "pours with no stream";
    } else {
      const Vec2 spout = running->object()->position().xy();
      const Vec2 landing = landingOf(*running);
      const auto seen = drawnPicture(drawn, vessel);
      const bool lands = std::ranges::any_of(targets, [&](const Obj& target) {
        const auto picture = drawnPicture(drawn, target);
        return picture && picture->grown(kLandingLeeway).contains(landing);
      });
      if (!seen || !seen->grown(kLandingLeeway).contains(spout)) {
        fault = "stream not from its spout";
      } else if (!lands) {
        fault = "stream misses the target";
      }
    }
    if (fault) {
      const std::string key = *fault + '\n' + vessel->path();
      faults[key] = pourFaults_[key] + 1;
      if (faults[key] == kPourGrace) {
        const auto seen = drawnPicture(drawn, vessel);
        add({world.scene() ? world.scene()->id : "", frame_, *fault, vessel->path(), seen ? inPixels(*seen) : Rect{}});
      }
    }
  }
  pourFaults_ = std::move(faults);
}

// Things are at rest once neither what can be touched nor what must stay clear has moved for a few frames.
void StagingCheck::afterFrame(World& world) {
  ++frame_;
  if (rules_.pours) checkPour(world);
  const List<Obj> things = world.findAll([](Object& any) {
    const auto staging = any.get<Staging>();
    return isSomethingToTouch(any) || (staging && staysClear(staging->kind));
  });
  std::map<const Object*, Vec2> places;
  bool moved = false;
  for (const Obj& thing : things) {
    const Vec2 place = thing->position().xy();
    places[thing.get()] = place;
    const auto last = lastPlaces_.find(thing.get());
    if (last == lastPlaces_.end() || (last->second - place).length() > kStillness) moved = true;
  }
  if (places.size() != lastPlaces_.size()) moved = true;
  lastPlaces_ = std::move(places);
  still_ = moved ? 0 : still_ + 1;
  if (still_ == 0) checked_ = false;
  if (still_ < kStillFrames || checked_) return;
  checked_ = true;
  check(world);
}

void StagingCheck::check(World& world) {
  const std::string scene = world.scene() ? world.scene()->id : "";
  // On a narrow stage, what stands behind its walls is out of view; the controls and panels over the walls are seen
  // in the whole window.
  const Rect narrow = playArea();
  const Rect whole = stage();

  struct Zone {
    StagingKind kind;
    Rect rect;
  };
  std::vector<Zone> zones;
  for (const Obj& declared : world.findAll([](Object& any) { return static_cast<bool>(any.get<Staging>()); })) {
    const auto staging = declared->get<Staging>();
    if (!staysClear(staging->kind)) continue;
    if (const auto zone = zoneOf(declared, *staging); zone && zone->overlaps(whole))
      zones.push_back({staging->kind, *zone});
  }

  const Drawn drawn = drawnPlaces();
  // What each thing to press covers, to tell whether a small one could grow into free room.
  struct Reach {
    Obj thing;
    Rect pixels;
  };
  std::vector<Reach> reaches;
  for (const Obj& thing : world.findAll(isSomethingToTouch)) {
    if (!pressPointOf(thing)) continue;
    const auto declared = declarationOf(thing);
    if (declared && goesAnywhere(declared->kind)) continue;
    const auto picture = pictureOf(thing);
    const auto shape = liveShapeOf(thing);
    std::optional<Rect> seen = picture ? picture : shape ? std::optional(shape->outline().bounds) : std::nullopt;
    const auto area = pressAreaOf(thing);
    if (seen)
      reaches.push_back(
          {thing, inPixels(area ? Rect::enclosing(std::array{seen->min, seen->max, area->min, area->max}) : *seen)});
  }
  const auto hasRoom = [&](Obj thing, Rect grown, Rect screen) {
    if (grown.min.x < screen.min.x || grown.min.y < screen.min.y || grown.max.x > screen.max.x ||
        grown.max.y > screen.max.y)
      return false;
    for (const Zone& zone : zones) {
      if (overlaps(grown, inPixels(zone.rect), kLeeway)) return false;
    }
    return std::ranges::none_of(reaches, [&](const Reach& other) {
      return !other.thing->isWithin(thing) && !thing->isWithin(other.thing) && overlaps(grown, other.pixels, kLeeway);
    });
  };

  for (const Obj& thing : world.findAll(isSomethingToTouch)) {
    // A thing of a kind that may go anywhere, or part of one, is left alone; one that must stay clear keeps to the
    // other rules.
    const auto declared = declarationOf(thing);
    if (declared && goesAnywhere(declared->kind)) continue;
    const bool keptClear = declared && staysClear(declared->kind);
    const auto picture = pictureOf(thing);
    const auto shape = liveShapeOf(thing);
    std::optional<Rect> seen = picture ? picture : shape ? std::optional(shape->outline().bounds) : std::nullopt;
    if (seen) seen = clippedBy(thing, *seen);
    const Rect view = thing->layer() >= Layer::ui ? whole : narrow;
    if (!seen || !seen->overlaps(view)) continue;
    const Rect pixels = inPixels(*seen);
    const auto finding = [&](std::string rule, Rect rect) {
      add({scene, frame_, std::move(rule), thing->path(), rect});
    };

    const bool onAPanel = thing->layer() >= Layer::panel;
    if (!onAPanel && !keptClear) {
      for (const Zone& zone : zones) {
        if (overlaps(pixels, inPixels(zone.rect), kLeeway)) finding(std::string("covers ") + nameOf(zone.kind), pixels);
      }
    }
    // Whether it stands across an edge is a matter of what is seen: a door swung wide is drawn narrower than it is
    // posed.
    const auto drawnSeen = pictureOf(thing, &drawn);
    const Rect shown = drawnSeen ? inPixels(clippedBy(thing, *drawnSeen).value_or(*seen)) : pixels;
    const Rect screen = inPixels(view);
    const bool wholly = shown.grown(-kLeeway).min.x >= screen.min.x && shown.grown(-kLeeway).min.y >= screen.min.y &&
                        shown.grown(-kLeeway).max.x <= screen.max.x && shown.grown(-kLeeway).max.y <= screen.max.y;
    const bool coversTheScreen =
        shown.grown(kLeeway).min.x <= screen.min.x && shown.grown(kLeeway).max.x >= screen.max.x &&
        shown.grown(kLeeway).min.y <= screen.min.y && shown.grown(kLeeway).max.y >= screen.max.y;
    if (!wholly && !coversTheScreen && overlaps(shown, screen, 0)) finding("across the edge", shown);

    // What the finger already holds needs no room to be found; a vessel may shrink in the hand as it pours.
    if (!pressPointOf(thing) || thing == pointer().held()) continue;
    const auto area = pressAreaOf(thing);
    const float reach = std::max(across(pixels), area ? across(inPixels(*area)) : 0.0F);
    if (reach < kSmallestPress) finding("too small to press", area ? inPixels(*area) : pixels);
    if (reach >= kSmallestPress && reach < kRoomyPress) {
      const Rect own =
          area ? Rect::enclosing(std::array{pixels.min, pixels.max, inPixels(*area).min, inPixels(*area).max}) : pixels;
      const Vec2 size{std::max(own.size().x, kRoomyPress), std::max(own.size().y, kRoomyPress)};
      const Rect grown = Rect::around(own.centre(), size);
      if (hasRoom(thing, grown, inPixels(view)) && known_.emplace("room\n" + thing->path(), true).second) {
        roomToGrow_.push_back({scene, frame_, "could grow to 116", thing->path(), own});
      }
    }
  }
}

void StagingCheck::add(Finding finding) {
  const std::string key = finding.rule + '\n' + finding.path;
  if (!known_.emplace(key, true).second) return;
  findings_.push_back(std::move(finding));
}

void StagingCheck::report(std::ostream& out) const {
  for (const Finding& finding : roomToGrow_) {
    const Rect& r = finding.rect;
    out << "staging note: " << finding.scene << " frame " << finding.frame << ": " << finding.rule << ": "
        << finding.path << " at " << static_cast<int>(r.min.x) << "," << static_cast<int>(r.min.y) << " "
        << static_cast<int>(r.size().x) << "x" << static_cast<int>(r.size().y) << " px\n";
  }
  for (const Finding& finding : findings_) {
    const Rect& r = finding.rect;
    out << "staging: " << finding.scene << " frame " << finding.frame << ": " << finding.rule << ": " << finding.path
        << " at " << static_cast<int>(r.min.x) << "," << static_cast<int>(r.min.y) << " "
        << static_cast<int>(r.size().x) << "x" << static_cast<int>(r.size().y) << " px\n";
  }
}

}  // namespace play
