/*
 * Answers what a player could see and touch in the current world, without changing it. Most
 * questions about touch start from the rectangles that areasOf gathers from an object's live
 * shapes and widgets. Those are candidates only: pressPointOf asks the pointer what a press there
 * would really hit, so things lying on top count. Other functions read bars, numbers, pictures and
 * pointing hands off the stage.
 */
#include "play/sight.h"

#include <algorithm>

#include "art/ui.h"
#include "engine/controls.h"
#include "engine/world.h"
#include "scenes/props/narrow_stage.h"

namespace play {
namespace {

using namespace engine;

// Where the object may take presses.
std::vector<Rect> areasOf(Obj object) {
  // The order matters: middleOf takes the first entry, so the bounds of a live shape come before
  // its grip and before any widget.
  std::vector<Rect> areas;
  for (const auto& shape : object->getAll<Shape>()) {
    if (!shape->isLive() || shape->outline().points.empty()) continue;
    areas.push_back(shape->outline().bounds);
    if (shape->grip == Vec2{}) continue;
    const Rect grip = Rect::around(shape->centre, shape->grip);
    areas.push_back(Rect::enclosing(std::array{object->toWorld()(grip.min), object->toWorld()(grip.max)}));
  }
  for (const auto& widget : object->getAll<Widget>()) areas.push_back(widget->bounds());
  return areas;
}

// By name, since making a Sprite of the picture would add it to the scene's manifest.
bool shows(Ref<Graphic> graphic, const Picture& picture) {
  return graphic && graphic->sprite && graphic->sprite->name == picture.name;
}

// Searches depth first, and tests a child before its own children. The parent itself is left out,
// so a tool's body is not mistaken for its tip.
Obj firstWithShapeUnder(Obj parent) {
  for (const Obj& child : parent->children()) {
    if (liveShapeOf(child)) return child;
    if (const Obj deeper = firstWithShapeUnder(child)) return deeper;
  }
  return {};
}

}  // namespace

Rect stage() {
  return world().camera().view();
}

Rect playArea() {
  return scenes::props::NarrowStage::view().value_or(stage());
}

Ref<Shape> liveShapeOf(Obj object) {
  for (const auto& shape : object->getAll<Shape>()) {
    if (shape->isLive() && !shape->outline().points.empty()) return shape;
  }
  return {};
}

// For an object with neither a live shape nor a widget, its position has to do.
Vec2 middleOf(Obj object) {
  const auto areas = areasOf(object);
  return areas.empty() ? object->position().xy() : areas.front().centre();
}

// Tries 25 points in each area, the middle first, because another object may cover part of it. An
// area from 0 to 2 is tried at x = 1, 0.6, 1.4, 0.2 and 1.8. The first point where the object
// itself is hit settles the matter: if it does not react there, no further point is tried.
std::optional<Vec2> pressPointOf(Obj object) {
  constexpr std::array kFractions{0.5F, 0.3F, 0.7F, 0.1F, 0.9F};
  if (!object->shown() || !object->get<Touchable>()) return {};
  for (const Rect& area : areasOf(object)) {
    if (!area.overlaps(stage())) continue;
    // Cut to the stage first, so the fractions spread over the visible part and no point falls
    // outside the view.
    const Rect inView = area.cutTo(stage());
    for (const float x : kFractions) {
      for (const float y : kFractions) {
        const Vec2 point = inView.at({x, y});
        const auto hit = Pointer::hitAt(point);
        if (hit.object == object) return hit.reacts ? std::optional(point) : std::nullopt;
      }
    }
  }
  return {};
}

// Gives the outer bounds of everything that may take a press, without asking whether something
// covers it. It is empty when there is no such area.
std::optional<Rect> pressAreaOf(Obj object) {
  std::vector<Rect> areas = areasOf(object);
  const Affine& toWorld = object->toWorld();
  const auto covered = [&](Rect own) {
    // All four corners are needed once a thing is turned: a square of side 2 at 45 degrees covers
    // about 2.83 each way, while two opposite corners alone would give a flat line.
    return Rect::enclosing(
        std::array{toWorld(own.min), toWorld(own.max), toWorld(own.at({0, 1})), toWorld(own.at({1, 0}))});
  };
  // A widget also takes presses a little way round its rectangle, and a grip all round, however the thing is turned.
  for (const auto& widget : object->getAll<Widget>()) areas.push_back(covered(widget->rect().grown(widget->reach)));
  for (const auto& shape : object->getAll<Shape>()) {
    if (shape->isLive() && shape->grip != Vec2{}) areas.push_back(covered(Rect::around(shape->centre, shape->grip)));
  }
  std::optional<Rect> all;
  for (const Rect& area : areas) {
    all = all ? Rect::enclosing(std::array{all->min, all->max, area.min, area.max}) : area;
  }
  return all;
}

std::vector<Pressable> pressables() {
  std::vector<Pressable> found;
  for (const Obj& object : world().findAll([](Object& any) { return static_cast<bool>(any.get<Touchable>()); })) {
    if (const auto point = pressPointOf(object)) found.push_back({object, *point});
  }
  return found;
}

Obj workingPartOf(Obj tool) {
  const Obj part = firstWithShapeUnder(tool);
  // A tool without a live shape below it works with its own body, so the result is never empty for
  // a real tool.
  return part ? part : tool;
}

List<Obj> targetsInView() {
  return world().findAll([](Object& any) {
    const auto shape = liveShapeOf(any);
    return shape && shape->outline().bounds.overlaps(stage());
  });
}

std::vector<Vec2> fingertips() {
  constexpr Vec2 kFingertip{-0.15F, -0.95F};
  std::vector<Vec2> tips;
  for (const Obj& hand : world().findAll([](Object& any) { return shows(any.get<SpriteRenderer>(), art::ui::hand); })) {
    // The point is in the hand's own coordinates, so it follows the hand as it moves, turns or is
    // scaled. Tips off the stage are dropped.
    if (const Vec2 tip = hand->toWorld()(kFingertip); stage().contains(tip)) tips.push_back(tip);
  }
  return tips;
}

float barReading() {
  float sum = 0;
  for (const Obj& bar : world().findAll([](Object& any) { return static_cast<bool>(any.get<Slider>()); })) {
    // Sliders that the player can move are left out, so that the sum reflects the game's own
    // progress.
    if (bar->get<Slider>()->displayOnly) sum += bar->get<Slider>()->value();
  }
  return sum;
}

std::string numbersInView() {
  std::string numbers;
  for (const Obj& writing : world().findAll([](Object& any) { return static_cast<bool>(any.get<Text>()); })) {
    const auto text = writing->get<Text>();
    // Digits alone count: "12" is a number here, but "12/20" and "-3" are not. The test for empty
    // text is needed because all_of holds for an empty range.
    const bool isNumber =
        !text->text.empty() && std::ranges::all_of(text->text, [](char c) { return c >= '0' && c <= '9'; });
    if (isNumber && text->isLive() && stage().contains(writing->position().xy())) numbers += text->text + ' ';
  }
  return numbers;
}

List<Obj> picturesInView() {
  return world().findAll([](Object& any) {
    const auto graphic = any.get<Graphic>();
    // An object counts by its position, so a large picture whose position lies off the stage is
    // left out even if its edge shows.
    return graphic && graphic->isLive() && graphic->sprite && stage().contains(any.position().xy());
  });
}

bool isWayOut(Obj object) {
  // A missing object or one without a graphic is not a way out, because shows is false for null.
  const auto face = object ? object->get<Graphic>() : nullptr;
  return shows(face, art::ui::buttonHome) || shows(face, art::ui::buttonQuit);
}

}  // namespace play
