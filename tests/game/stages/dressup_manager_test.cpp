/*
 * Drives the dress-up manager through a small made-up scene and checks the rules that its options
 * switch on. A test opens the scene with its own configuration, shows the props of one part on the
 * shelf, then drops a prop on the model and reads the resulting sprite, colour, fill or scale. The
 * manager takes drags as direct calls, in the order begin, drag, end, with the pointer placed
 * before the drag call. Some results outlive a scene, in preferences and in CommonManager, so a
 * few tests reopen it to see what was kept.
 */
#include "game/stages/dressup/dressup_manager.h"

#include <gmock/gmock.h>

#include "game/frame/common_manager.h"
#include "scenes/stage.h"
#include "support/world_test.h"

namespace scenes {
namespace {

using Manager = DressupManagerWOVideoAd;
using testing::ElementsAre;

// Two parts of four props each, in groups of 3 + 1 and of 4.
constexpr std::array<Picture, 8> kProps{{{"prop/0", 100, 100},
                                         {"prop/1", 100, 200},
                                         {"prop/2", 100, 100},
                                         {"prop/3", 100, 100},
                                         {"prop/4", 100, 100},
                                         {"prop/5", 100, 100},
                                         {"prop/6", 100, 100},
                                         {"prop/7", 100, 100}}};
constexpr Color kRed = rgb(0xff0000);

// Holds one manager whose model has two parts and whose shelves have four slots each. Calling open
// again replaces the scene and the manager, so objects fetched earlier must be looked up anew.
class DressupTest : public WorldTest {
 protected:
  // Opens the scene, after `configure` has had its say.
  void open(const std::function<void()>& configure = [] {}) {
    restart();
    world().build([&] {
      const Obj screen = canvas("screen");
      m = screen->add<Manager>();
      m->levelMode = "Doll";
      m->hitValue = 1;
      m->panel3PropsCount = 4;
      m->modelPropsSpr = kProps;
      m->panel3PropsSpr.resize(kProps.size());
      // One string per part and one digit per group: "31" pages three props and then one, "4"
      // shows all four at once.
      m->p3Groups = {"31", "4"};
      m->propsGaps = {10, 10};
      m->IndividualPropSize = {60, 60};
      m->rewardParticle = particles(kStage, {});
      for (Obj* plain : {&m->doneBtn, &m->p2BtnUp, &m->p2BtnDown, &m->p3BtnUp, &m->p3BtnDown, &m->p3BtnUpS,
                         &m->p3BtnDownS, &m->panel2Content, &m->rewardBtnsParent}) {
        *plain = group(screen);
      }
      m->doneBtn->hide();
      for (Obj* panel : {&m->panel2, &m->panel2S, &m->panel3, &m->panel3S}) {
        *panel = image(screen, {}, {.at = {400, 0}, .size = {200, 600}});
        (*panel)->add<Animator>()->add(Clip("Pane3Anim"));
      }
      m->Panel3PropsParent = slotsIn(m->panel3);
      m->panel3Content = slotsIn(m->panel3S);
      m->modelParts = images(screen);
      m->modelPartsDummy = images(screen);
      // Runs last, so it can override the fields set above, and still inside the build, so objects
      // it creates belong to the scene.
      configure();
    });
    frames();
  }

  static List<Obj> images(Obj screen) { return {image(screen, kSquare), image(screen, kSquare, {.at = {0, -200}})}; }

  static Obj slotsIn(Obj panel) {
    const Obj parent = group(panel);
    for (int i = 0; i < 4; ++i) {
      const Obj slot = image(parent, {});
      slot->add<ObjManager>()->btn = slot;
    }
    return parent;
  }

  std::vector<std::string> shelf() const {
    std::vector<std::string> names;
    for (const Obj slot : (m->isScrollAvailable ? m->panel3Content : m->Panel3PropsParent)->children()) {
      if (slot->shown()) names.push_back(slot->name);
    }
    return names;
  }

  // Slots are looked up by prop number, the name they carry once ShowPanel3Props has filled them,
  // so the prop's part must be on the shelf first.
  static Obj prop(int id) { return world().find(std::to_string(id)); }
  void drop(int id, Vec3 at) {
    m->BeginDrag(prop(id));
    // The tap only moves the pointer to the drop point; OnDrag then takes the prop there and
    // EndDrag decides whether it lands.
    tap(at);
    m->OnDrag();
    m->EndDrag();
  }
  void putOn(int id) {
    m->ShowPanel3Props(id / 4);
    drop(id, m->modelParts[id / 4]->position());
  }
  static float fillOf(Obj part) { return part->get<Image>()->fill; }

  Ref<Manager> m;
};

TEST_F(DressupTest, PagesThroughAPartsGroups) {
  open();
  const auto arrows = [&] { return std::pair{m->p3BtnUp->active(), m->p3BtnDown->active()}; };
  m->ShowPanel3Props(0);
  EXPECT_THAT(shelf(), ElementsAre("0", "1", "2"));
  EXPECT_EQ(arrows(), std::pair(false, true));
  // The column is 60 + 10 + 120 + 10 + 60 = 260 high and centred, so it starts at 130 and the
  // first centre is 130 - 30 = 100; the last is at -100 by symmetry.
  EXPECT_EQ(prop(0)->localPosition().y, 100);  // 60, 120 and 60 high, 10 apart
  EXPECT_EQ(prop(2)->localPosition().y, -100);

  m->ShowPanel3Props(Manager::kNextGroup);
  EXPECT_THAT(shelf(), ElementsAre("3"));
  EXPECT_EQ(arrows(), std::pair(true, false));
  m->ShowPanel3Props(Manager::kPreviousGroup);
  EXPECT_THAT(shelf(), ElementsAre("0", "1", "2"));

  m->ShowPanel3Props(1);
  EXPECT_THAT(shelf(), ElementsAre("4", "5", "6", "7"));
  EXPECT_EQ(arrows(), std::pair(false, false)) << "its only group is its last";
}

TEST_F(DressupTest, SizesButtonsAutomatically) {
  open([&] { m->AutoButtonPosition = true; });
  m->ShowPanel3Props(1);
  EXPECT_EQ(Vec3(prop(7)->get<Image>()->size), Vec3(127, 127));  // 600 - 77 - 15 leaves 508 for the four
}

TEST_F(DressupTest, OnlyTheBagOfGradeFourShrinksTheButtonsOfItsThirdPart) {
  for (const auto& [mode, grade, ratio] : {std::tuple{"Bag", 4, 50}, {"Bag", 3, 60}, {"Doll", 4, 60}}) {
    prefs().setInt("Grade", grade);
    open([&] {
      m->levelMode = mode;
      m->isruntimePropSprChangeMode = true;
      m->IndividualPropSize = {60, 60, 60};
    });
    m->ShowPanel3Props(0);
    EXPECT_THAT(m->IndividualPropSize, ElementsAre(60, 60, ratio)) << mode << grade;
  }
}

TEST_F(DressupTest, ScrollArrowsFollowTheBarExceptJustAfterAJump) {
  open([&] { m->isScrollAvailable = true; });
  const auto bar = group(kStage)->add<Scrollbar>();
  const auto arrowsAt = [&](float value) {
    bar->setValue(value);
    m->Scroll3(bar);
    return std::pair{m->p3BtnUpS->active(), m->p3BtnDownS->active()};
  };
  EXPECT_EQ(arrowsAt(0.71F), std::pair(false, true));
  EXPECT_EQ(arrowsAt(0.7F), std::pair(true, true));
  EXPECT_EQ(arrowsAt(0.3F), std::pair(true, true));
  EXPECT_EQ(arrowsAt(0.29F), std::pair(true, false));

  // The jump places the content at 470 itself. For a short time afterwards bar values are ignored,
  // so a value of 1 still gives the arrows seen at 0.29; after 0.25 seconds it counts again.
  m->ShowPanel3Content(1);
  EXPECT_EQ(m->panel3Content->localPosition().y, 470);
  EXPECT_EQ(arrowsAt(1), std::pair(true, false));
  run(0.25F);
  EXPECT_EQ(arrowsAt(1), std::pair(false, true));
}

TEST_F(DressupTest, AMissedPropGoesBackToItsPlaceInAPanelThatHasMoved) {
  open();
  m->ShowPanel3Props(0);
  const Vec3 place = prop(0)->localPosition();
  m->BeginDrag(prop(0));
  // The panel moves in mid-drag. The prop must return to its local place, since its old world
  // position would now lie off its slot.
  m->panel3->setLocalPosition({500, 0});
  tap({1.1F, 0});
  m->OnDrag();
  m->EndDrag();
  EXPECT_EQ(prop(0)->localPosition(), place);
  EXPECT_EQ(m->modelParts[0]->sprite(), Sprite(kSquare));
}

TEST_F(DressupTest, AFixedPropStays) {
  open([&] { m->nonDragableIds = {1}; });
  putOn(1);
  EXPECT_EQ(m->modelParts[0]->sprite(), Sprite(kSquare));
  m->OnClick(prop(1));
  EXPECT_TRUE(logged.contains("On click 1"));
}

TEST_F(DressupTest, AFillBelongsToThePartItStartedOn) {
  open([&] {
    m->extras = images(m->object());
    m->extraDummyies = images(m->object());
  });
  putOn(1);
  m->ShowPanel3Props(1);
  // A fill takes about 0.3 seconds, so 0.15 catches it half way; the dummy still shows the old
  // sprite, and the part now on the shelf is untouched.
  run(0.15F);
  EXPECT_NEAR(fillOf(m->modelParts[0]), 0.5F, 0.07F);
  EXPECT_EQ(fillOf(m->modelParts[1]), 1);
  EXPECT_EQ(m->modelPartsDummy[0]->sprite(), Sprite(kSquare));

  run(0.2F);
  for (const auto& [part, dummy] :
       {std::pair{m->modelParts[0], m->modelPartsDummy[0]}, {m->extras[0], m->extraDummyies[0]}}) {
    EXPECT_EQ(fillOf(part), 1);
    EXPECT_EQ(part->sprite(), Sprite(kProps[1]));
    EXPECT_EQ(dummy->sprite(), Sprite(kProps[1]));
    EXPECT_FALSE(dummy->active());
  }
}

TEST_F(DressupTest, WithoutADummyOnlyDressPartsChangeAtOnce) {
  open([&] {
    m->modelPartsDummy.clear();
    m->dressPartIds = {1};
    m->isEyeClrChangeMode = true;
    m->eyeChangPartId = 1;
    m->eyeClrs.assign(8, kRed);
    m->extra = image(m->object(), kSquare);
  });
  // Prop 0 belongs to a part that is not a dress part, so it begins from zero width. Prop 5 goes
  // to the dress part and appears at full scale at once, and only that part recolours the extra.
  putOn(0);
  EXPECT_EQ(m->modelParts[0]->scale().x, 0);
  EXPECT_EQ(m->extra->get<Image>()->color, Color{});
  putOn(5);
  EXPECT_EQ(m->modelParts[1]->scale().x, 1);
  EXPECT_EQ(m->extra->get<Image>()->color, kRed);
}

TEST_F(DressupTest, RemembersSpritesAndColoursAndIgnoresForeignChoices) {
  const auto remembering = [&] {
    m->isSpriteGetMode = m->isSpriteSetMode = m->isNeededToReception = true;
    m->colorPartIds = {1};
    m->modelPropsClrs.resize(8);
    m->modelPropsClrs[6] = kRed;
  };
  open(remembering);
  putOn(2);
  // Part 1 is a colour part, so prop 6 changes its colour and leaves its sprite alone.
  putOn(6);
  EXPECT_EQ(m->modelParts[1]->sprite(), Sprite(kSquare));
  EXPECT_EQ(CommonManager::dress[0], Sprite(kProps[2]));

  open([&] {
    remembering();
    m->isDummyLevel = true;
  });
  EXPECT_EQ(m->modelParts[0]->sprite(), Sprite(kProps[2]));
  EXPECT_EQ(m->modelParts[1]->get<Image>()->color, kRed);

  // The numbers -1 and 99 lie outside the list and 4 is a prop of the other part; each falls back
  // to the part's first prop.
  for (const int foreign : {-1, 4, 99}) {
    prefs().setInt("DecorPartsDoll0", foreign);
    open(remembering);
    EXPECT_EQ(m->modelParts[0]->sprite(), Sprite(kProps[0])) << foreign;
  }
}

TEST_F(DressupTest, CopiesStayNearTheirPartAndAreCountedAtTheEnd) {
  int completions = 0;
  open([&] {
    m->isRuntimeObjCreateMode = m->isLastHide = true;
    m->runObjHitVal = 2;
    m->extra = image(m->object(), {}, {.hidden = true});
    m->OnComplete.add([&completions] { ++completions; });
  });
  m->ShowPanel3Props(0);
  // The range for copies is 2, so the drops at 1.5 and -1 each leave a copy and the one at 2.5
  // does not, which gives the count of 2 below.
  for (const float x : {1.5F, 2.5F, -1.F}) drop(1, {x, 0});
  const Obj copy = m->modelParts[0]->child(0);
  EXPECT_EQ(Vec3(copy->get<Image>()->size), Vec3(50, 100));
  // The first move ends 1 away from the part and holds; the second ends 3 away, so the copy
  // returns to where the first left it.
  for (const Vec3 to : {Vec3{0, 1}, Vec3{0, 3}}) {
    m->BeginDragDublicateObj(copy);
    tap(to);
    m->OnDragDublicateObj();
    m->EndDragDublicateObj();
    EXPECT_TRUE(isNear(copy->position(), {0, 1}));
  }

  EXPECT_FALSE(m->doneBtn->active());
  putOn(4);
  EXPECT_TRUE(m->doneBtn->active());
  m->LevelFinished();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(CommonManager::objCount, 2);
  EXPECT_FALSE(m->object()->active());
}

TEST_F(DressupTest, ACoverHoldsItsPropUntilTheRewardIsEarned) {
  const auto locked = [&] {
    m->isRewardAvailable = true;
    m->rewardIds = {7, 1};
    // One cover serves both reward props: it goes to whichever is on the shelf and takes the name
    // Reward plus the prop number.
    const Obj cover = image(m->rewardBtnsParent, kSquare, {.hidden = true});
    cover->add<ObjManager>()->btn = cover;
    image(cover, {});
  };
  const auto takesDrags = [](Obj button) { return button->get<CanvasGroup>()->blocksPointer; };
  open(locked);
  m->ShowPanel3Props(1);
  m->ShowPanel3Props(0);
  EXPECT_THAT(shelf(), ElementsAre("0", "1", "2", "Reward1"));
  m->curRewardBtn = world().find("Reward1");
  EXPECT_TRUE(isNear(m->curRewardBtn->position(), prop(1)->position() + Vec3{0.6F, -0.4F}));
  EXPECT_TRUE(isNear(m->curRewardBtn->child(0)->position(), prop(1)->position()));
  EXPECT_FALSE(takesDrags(prop(1)));

  m->RewardUnlock();
  EXPECT_THAT(shelf(), ElementsAre("0", "1", "2"));
  EXPECT_TRUE(takesDrags(prop(1)));

  // The unlock survives the new scene: prop 1 comes uncovered, while prop 7, not yet earned, is
  // still locked.
  open(locked);
  m->ShowPanel3Props(0);
  EXPECT_THAT(shelf(), ElementsAre("0", "1", "2"));
  m->ShowPanel3Props(1);
  EXPECT_THAT(shelf(), ElementsAre("4", "5", "6", "7", "Reward7"));
}

}  // namespace
}  // namespace scenes
