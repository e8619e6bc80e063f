/*
 * Checks the life of objects and what surrounds them: callbacks, handles, errors, parents, clones,
 * scene changes, scene names and stored preferences. The object tests build a small tree, change
 * it and compare the probes' news or the handles left over. Much takes effect only at the end of a
 * frame, so the calls to frames() mark where the old state must give way to the new. The catalogue
 * and the preferences are tested alone, without a world.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ObjectTest = ProbeTest;

TEST_F(ObjectTest, AllWakeBeforeAnyStartsAndHiddenOnesWait) {
  Obj late;
  world().build([&] {
    placed("a")->add<Probe>(diary);
    placed("b")->add<Probe>(diary);
    late = placed("late");
    late->add<Probe>(diary);
    // Hidden before the build ends, this object does not even wake; its wake, enable and start all
    // wait for the first show().
    late->hide();
  });
  EXPECT_EQ(news(), "a:wake a:enable b:wake b:enable a:start b:start");

  late->show();
  // Showing what is already shown reports nothing. A later hide and show brings only disable and
  // enable, since wake and start come once.
  late->show();
  frames();
  late->hide();
  late->show();
  frames();
  EXPECT_EQ(news(), "late:wake late:enable late:start late:disable late:enable");
}

TEST_F(ObjectTest, HandlesDieWithTheirTargetAtTheEndOfTheFrame) {
  const Obj parent = placed("parent");
  const Obj child = item("child", {}, parent);
  const Ref<Shape> shape = child->get<Shape>();
  const Obj other = item("other");
  const Ref<Probe> removed = other->get<Probe>();

  parent->destroy();
  removed->remove();
  // The disable is told at once, also to a child of the destroyed parent, while the handles stay
  // good until the frame ends.
  EXPECT_EQ(news(), "child:disable other:disable");
  EXPECT_TRUE(child);
  frames();
  // New objects may take over the freed places, and an old handle must not come to mean one of
  // them.
  for (int i = 0; i < 8; ++i) placed("takes a freed slot");
  // Removing a component leaves its object alive: `other` can still be asked for its Probe and
  // answers with an empty handle.
  EXPECT_FALSE(parent || child || shape || removed || other->get<Probe>());
  EXPECT_THROW(child->show(), GameError);
}

TEST_F(ObjectTest, AnErrorEndsOnlyItsHandlerAndNamesTheObject) {
  const Obj bowl = item("bowl", {}, placed("table"));
  // A call on an empty handle, a child that is not there and an index past a list's end are among
  // the errors thrown from inside a press.
  const std::function<void()> mistakes[] = {
      [] { Obj()->show(); },
      [=] { bowl->child(0); },
      [] { List<int>{1}[1]; },
      [=] { bowl->number(); },
  };
  for (const auto& mistake : mistakes) {
    bowl->get<Probe>()->react = [mistake](const std::string& what) {
      if (what == "press") mistake();
    };
    tap(bowl);
    // The press handler failed, yet the drag and the release still arrive. One error is logged,
    // under the object's path in the tree.
    EXPECT_EQ(news(), "bowl:press bowl:drag bowl:release");
    EXPECT_THAT(logged.takeErrors(), ElementsAre(HasSubstr("table/bowl")));
  }
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPose) {
  const Obj parent = placed("parent", {2, 1, 3});
  // The mirrored x and the flat z make this hard to undo: dividing by the parent's scale would
  // fail for z, yet the moved object must keep its z of 1.
  parent->setScale({-2, 2, 0});
  parent->setAngle(90);
  placed("first", {}, parent);
  const Obj moved = placed("moved", {5, 5, 1});
  moved->setAngle(30);

  moved->setParent(parent);
  EXPECT_TRUE(isNear(moved->position(), {5, 5, 1}));
  EXPECT_NEAR(moved->angle(), 30, 1e-3);
  // Scale is read relative to the parent: 1 / -2 and 1 / 2 keep the world size at 1. Position and
  // angle are read in the world.
  EXPECT_EQ(moved->scale().xy(), (Vec2{-0.5F, 0.5F}));
  EXPECT_EQ(moved->siblingIndex(), 1);
  // A parent cannot go under its own child, since that would close the tree into a loop.
  EXPECT_THROW(parent->setParent(moved), GameError);

  parent->setScale(0);
  // With the parent scaled to nothing, no place relative to it can give (7, 7). The old relative
  // place is kept, so x is 5 again once the scale returns.
  moved->setPosition({7, 7});
  parent->setScale({-2, 2, 0});
  EXPECT_EQ(moved->position().xy().x, 5);
}

TEST_F(ObjectTest, ACloneHasItsOwnComponentsAndChildren) {
  const Obj stamp = placed("stamp");
  stamp->add<SpriteRenderer>()->sprite = kSquare;
  placed("shine", {1, 0}, stamp)->hide();

  const Obj copy = stamp->clone();
  copy->setSprite(kTall);
  EXPECT_EQ(stamp->sprite(), Sprite(kSquare));
  EXPECT_TRUE(copy->shown());
  // The copy carries over the child's hidden state as well as its place, though the copy itself is
  // shown.
  EXPECT_FALSE(copy->child(0)->active());
  EXPECT_TRUE(isNear(copy->child(0)->position(), {1, 0}));
}

TEST_F(ObjectTest, ASceneChangesAtTheFramesEndAndSparesPersistentObjects) {
  // Both the persistent objects and the scene list are set before restart() and open(), so that
  // the world is built from them.
  scenes.buildPersistent = [] {
    const Obj music = placed("music");
    music->add<AudioSource>()->clip = kTune;
    music->persist();
  };
  scenes.scenes = {{.id = "a/one", .build = [] { placed("bowl")->add<SpriteRenderer>()->sprite = kSquare; }},
                   {.id = "a/two", .build = [] {}}};
  restart();
  world().open(scenes.scenes[0]);
  EXPECT_THAT(world().manifest().pictures, testing::SizeIs(1));

  loadScene("nowhere");
  frames();
  EXPECT_THAT(logged.takeErrors(), ElementsAre(HasSubstr("nowhere")));
  loadScene("a/two");
  // The bowl is still here for two reasons: the unknown name left the scene as it was, and the
  // change just asked for waits for the frame's end.
  EXPECT_TRUE(world().find("bowl"));
  frames();
  EXPECT_FALSE(world().find("bowl"));
  EXPECT_TRUE(world().find("music"));
  EXPECT_TRUE(world().manifest().pictures.empty());
  // The persistent music still needs its tune, so the sound stays in the manifest when the first
  // scene's picture leaves it.
  EXPECT_THAT(world().manifest().sounds, testing::SizeIs(1));
}

// A picture made in a later stage waits for play to come near it, unless the scene shows it from the start; one in two
// stages comes with whichever play comes near first, though that be the second.
TEST_F(ObjectTest, ALaterStagesPicturesJoinTheManifestWhenPlayComesNearIt) {
  // Static, so that the builders below can name it without capturing it.
  static constexpr Picture kRound{"test/round", 10, 10, 5, 5};
  int first = -1;
  int second = -1;
  scenes.scenes = {{.id = "a/staged", .build = [&] {
                      first = world().buildLater([] {
                        placed("tall")->add<SpriteRenderer>()->sprite = kTall;
                        placed("square")->add<SpriteRenderer>()->sprite = kSquare;
                      });
                      second = world().buildLater([] {
                        placed("tall too")->add<SpriteRenderer>()->sprite = kTall;
                        placed("round")->add<SpriteRenderer>()->sprite = kRound;
                      });
                      placed("shown")->add<SpriteRenderer>()->sprite = kSquare;
                    }}};
  restart();
  world().open(scenes.scenes[0]);
  // By name, since making a Sprite here would add it to the manifest.
  const auto names = [](const std::set<Sprite>& pictures) {
    std::set<std::string_view> all;
    for (const Sprite picture : pictures) all.insert(picture->name);
    return all;
  };
  using Names = std::set<std::string_view>;
  // Held by reference, so the checks below see each change that nearStage() and leaveStage() make
  // to it.
  const Manifest& manifest = world().manifest();
  EXPECT_EQ(names(manifest.pictures), Names{"test/square"});
  ASSERT_EQ(manifest.later.size(), 2U);
  // The stage also uses the square, but "shown" has that on screen from the start, so only the
  // tall picture is left to wait.
  EXPECT_EQ(names(manifest.later[first]), Names{"test/tall"});
  EXPECT_EQ(names(manifest.later[second]), (Names{"test/round", "test/tall"}));

  const int asked = world().picturesAsked();
  world().nearStage(second);
  EXPECT_EQ(names(manifest.pictures), (Names{"test/round", "test/square", "test/tall"}));
  EXPECT_GT(world().picturesAsked(), asked);
  // The tall picture came with the second stage, which leaves the first nothing to bring; nearing
  // it asks for no more pictures.
  EXPECT_THAT(manifest.later[first], testing::IsEmpty());
  const int before = world().picturesAsked();
  world().nearStage(first);
  EXPECT_EQ(world().picturesAsked(), before);
  EXPECT_THROW(world().nearStage(2), std::out_of_range);
  // A stage can be added only while a scene is being built.
  EXPECT_THROW(world().buildLater([] {}), std::logic_error);

  // Done with a stage, only what no other stage and nothing outside them names goes; done with both, what they shared.
  const int letGo = world().picturesLetGo();
  world().leaveStage(second);
  // The tall picture stays because the first stage still names it, and the square because an
  // object outside both stages does.
  EXPECT_EQ(names(manifest.pictures), (Names{"test/square", "test/tall"}));
  EXPECT_EQ(names(manifest.letGo), Names{"test/round"});
  EXPECT_GT(world().picturesLetGo(), letGo);
  world().leaveStage(first);
  EXPECT_EQ(names(manifest.pictures), Names{"test/square"});
  // What was let go adds up over the stages; the second call does not replace the first one's
  // entry.
  EXPECT_EQ(names(manifest.letGo), (Names{"test/round", "test/tall"}));
  EXPECT_THROW(world().leaveStage(2), std::out_of_range);
}

TEST(CatalogueTest, ANameIsLookedUpFromTheActiveSceneOutwards) {
  // The names clash on purpose. "level1" stands for three scenes in two books, "level3" is both
  // the cupcake's name for itself and a planned scene, and "level9" lies in a book that is not
  // common.
  const Catalogue all{.scenes = {{.id = "frame/hub", .name = "selection", .aliases = {"mene"}},
                                 {.id = "sweets/slush", .name = "level1"},
                                 {.id = "sweets/juice", .name = "level1"},
                                 {.id = "sweets/cupcake", .name = "level2", .self = {"level3"}},
                                 {.id = "diner/fries", .name = "level1"},
                                 {.id = "diner/pasta", .name = "level9"}},
                      .commonBooks = {"sweets", "frame"},
                      .planned = {"level3", "diner/level2"},
                      .standIn = "frame/hub"};
  const struct {
    const char *from, *name, *expected;
  } cases[] = {
      {"frame/hub", "sweets/juice", "sweets/juice"},  {"sweets/juice", "level1", "sweets/juice"},
      {"sweets/cupcake", "level3", "sweets/cupcake"}, {"sweets/cupcake", "level1", "sweets/slush"},
      {"diner/pasta", "level1", "diner/fries"},       {"diner/pasta", "level2", "frame/hub"},
      {"sweets/slush", "level2", "sweets/cupcake"},   {"diner/pasta", "mene", "frame/hub"},
      {"sweets/slush", "level3", "frame/hub"},        {"sweets/slush", "level9", "none"},
  };
  for (const auto& [from, name, expected] : cases) {
    const SceneEntry* found = all.resolve(name, all.byId(from));
    EXPECT_EQ(found ? found->id : "none", expected) << name << " from " << from;
  }
}

TEST(PreferencesTest, AWrongTypeReadsAsTheDefaultAndOnlyChangesCount) {
  Preferences stored;
  stored.setString("coins", "many");
  EXPECT_EQ(stored.getInt("coins", 7), 7);
  // A whole number in another type is that number, as near as the type can hold it.
  const std::pair<float, int> floats[] = {{42, 42},
                                          {-3, -3},
                                          {0.5F, 7},
                                          {3e9F, std::numeric_limits<int>::max()},
                                          {-3e9F, std::numeric_limits<int>::min()},
                                          {NAN, 7},
                                          {INFINITY, 7}};
  for (const auto& [value, read] : floats) {
    stored.setFloat("whole", value);
    EXPECT_EQ(stored.getInt("whole", 7), read) << value;
  }
  stored.setInt("volume", 1);
  EXPECT_EQ(stored.getFloat("volume", 0.5F), 1);
  // Writing an equal value leaves the revision alone; a new value raises it, even one of another
  // type.
  const auto revision = stored.revision();
  stored.setString("coins", "many");
  EXPECT_EQ(stored.revision(), revision);
  stored.setInt("coins", 3);
  EXPECT_GT(stored.revision(), revision);
}

}  // namespace
}  // namespace engine
