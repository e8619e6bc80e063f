// The staging check must see what it is for: on a scene that it passes untouched, a thing put over the chef's face or
// over the face of a child come to eat, who bounces for joy, a thing to press that has been made too small, and a pour
// whose stream is taken away are all reported.
#include <gmock/gmock.h>

#include <functional>
#include <sstream>
#include <vector>

#include "play/player.h"
#include "play/sight.h"
#include "play/staging.h"
#include "scenes/catalogue.h"
#include "scenes/props/staging.h"

namespace play {
namespace {

using namespace engine;
using scenes::props::Staging;
using scenes::props::StagingKind;

bool reports(const StagingCheck& check, const std::string& rule, const std::string& path) {
  return std::ranges::any_of(check.findings(),
                             [&](const Finding& found) { return found.rule == rule && found.path == path; });
}

Obj shownFace() {
  const List<Obj> faces = world().findAll([](Object& any) {
    const auto staging = any.get<Staging>();
    return staging && staging->kind == StagingKind::face && stage().contains(any.position().xy());
  });
  return faces.empty() ? Obj{} : faces.front();
}

// Something on the counter that a child can press, and no part of a kind that goes anywhere or stays clear.
Obj somethingToPress() {
  for (const Pressable& found : pressables()) {
    const auto declared = found.object->getAbove<Staging>();
    const bool ofAKind = declared && (goesAnywhere(declared->kind) || staysClear(declared->kind));
    if (!ofAKind && found.object->layer() < Layer::panel) return found.object;
  }
  return {};
}

TEST(StagingCheck, CatchesAThingOverTheChefsFaceAndAShrunkenOne) {
  const auto& catalogue = scenes::catalogue();
  StagingCheck check;
  Rig rig(catalogue, *catalogue.byId("sweets/cupcake"),
          {.afterEachFrame = [&](World& world) { check.afterFrame(world); }});
  Player child(rig);
  Obj face;
  Obj thing;
  child.waitUntil(
      [&] {
        face = shownFace();
        thing = somethingToPress();
        return face && thing;
      },
      "the chef and something to press on stage together");
  child.wait(3);
  ASSERT_FALSE(reports(check, "covers face", thing->path()));
  ASSERT_FALSE(reports(check, "too small to press", thing->path()));

  const Vec3 place = thing->position();
  thing->setPosition(face->position());
  child.wait(0.5F);
  std::ostringstream found;
  check.report(found);
  EXPECT_TRUE(reports(check, "covers face", thing->path())) << found.str();

  thing->setPosition(place);
  thing->parent()->setScale(0.2F);  // the thing's own size pulses
  child.wait(0.5F);
  EXPECT_TRUE(reports(check, "too small to press", thing->path()));
}

// Whether a thing stands across an edge is judged by where it is drawn: a door swung wide is drawn narrower than it is
// posed. Drawn back in view it passes, and drawn where it is posed it does not.
TEST(StagingCheck, JudgesAnEdgeByWhatIsDrawn) {
  const auto& catalogue = scenes::catalogue();
  StagingCheck check;
  Rig rig(catalogue, *catalogue.byId("sweets/cupcake"),
          {.afterEachFrame = [&](World& world) { check.afterFrame(world); }});
  Player child(rig);
  Obj thing;
  child.waitUntil([&] { return static_cast<bool>(thing = somethingToPress()); }, "something to press on stage");
  child.wait(3);
  ASSERT_FALSE(reports(check, "across the edge", thing->path()));

  constexpr float kDrawnIn = 3;
  thing->setPosition({stage().max.x, thing->position().y, thing->position().z});
  thing->flourish.position = {-kDrawnIn, 0, 0};
  child.wait(0.5F);
  std::ostringstream found;
  check.report(found);
  EXPECT_FALSE(reports(check, "across the edge", thing->path())) << found.str();

  thing->flourish.position = {};
  thing->setPosition(thing->position() + Vec3{0.1F, 0, 0});  // so that the screen comes to rest again
  child.wait(0.5F);
  EXPECT_TRUE(reports(check, "across the edge", thing->path()));
}

// The powder goes on filling the bar while its stream is hidden, as a pour drawn without one would.
TEST(StagingCheck, CatchesAPourWithNoStream) {
  const auto& catalogue = scenes::catalogue();
  StagingCheck check;
  Rig rig(catalogue, *catalogue.byId("sweets/cupcake"),
          {.afterEachFrame = [&](World& world) { check.afterFrame(world); }});
  Player child(rig);
  const auto streamOfThePowder = [] {
    const List<Obj> found = world().findAll([](Object& any) {
      const auto staging = any.get<Staging>();
      return staging && staging->kind == StagingKind::stream && any.parent() && any.parent()->name == "powder";
    });
    return found.empty() ? Obj{} : found.front();
  };
  const Obj stream = streamOfThePowder();
  ASSERT_TRUE(stream);
  const std::string powder = stream->parent()->path();
  float before = -1;
  int filled = 0;
  child.holdOver("powder", "bowl", [&] {
    stream->hide();
    const float reading = barReading();
    if (before >= 0 && reading > before) ++filled;
    before = reading;
    return filled > 30;
  });
  std::ostringstream found;
  check.report(found);
  EXPECT_TRUE(reports(check, "pours with no stream", powder)) << found.str();
}

TEST(StagingCheck, CatchesAThingOverTheFaceOfAChildWhoBounces) {
  const auto& catalogue = scenes::catalogue();
  StagingCheck check;
  Rig rig(catalogue, *catalogue.byId("sweets/tray-cake-cones"),
          {.afterEachFrame = [&](World& world) { check.afterFrame(world); }});
  Player child(rig);
  Obj thing;
  child.waitUntil([&] { return static_cast<bool>(thing = somethingToPress()); }, "something to press");
  // The children wait hidden, where a search does not find them.
  std::vector<Obj> eaters;
  const std::function<void(Obj)> look = [&](Obj object) {
    const auto staging = object->get<Staging>();
    if (staging && staging->kind == StagingKind::eaters) eaters.push_back(object);
    for (const Obj& child : object->children()) look(child);
  };
  for (const Obj& root : world().roots()) look(root);
  ASSERT_FALSE(eaters.empty());
  eaters.back()->show();
  child.wait(2);
  ASSERT_FALSE(reports(check, "covers face", thing->path()));

  const List<Obj> faces = world().findAll([](Object& any) {
    const auto staging = any.get<Staging>();
    return staging && staging->kind == StagingKind::face && any.shown() && any.parent()->get<Staging>();
  });
  ASSERT_FALSE(faces.empty());
  thing->setPosition(faces.front()->position() + Vec3{0, 1});
  child.wait(0.5F);
  EXPECT_TRUE(reports(check, "covers face", thing->path()));
}

}  // namespace
}  // namespace play
