#include "game/stages/slush_glass.h"

#include "game/frame/motion_helpers.h"
#include "support/world_test.h"

namespace game {
namespace {

// Frames of pouring from empty to full, exact to the frame: after 401 nothing has been handed
// over. The level does not rise evenly, so a part of this count is not the same part of a glass:
// 50 frames give 0.1816, not 50 / 402 = 0.124.
constexpr int kFramesToFill = 402;

// The shape starts disabled, so one found enabled was opened by the stage.
Obj boxed(std::string name, Obj parent = {}) {
  const Obj object = Object::create(std::move(name), parent);
  object->add<BoxShape>()->setEnabled(false);
  return object;
}

Ref<AudioSource> source() {
  const auto made = Object::create()->add<AudioSource>();
  made->clip = kTune;
  return made;
}

// Loops, so that a stream found silent was stopped and did not just run out.
Ref<ParticleSystem> stream() {
  const auto made = Object::create()->add<ParticleSystem>();
  made->emitter.loop = true;
  return made;
}

class SlushGlassTest : public WorldTest {
 protected:
  // A stage whose layer templates are named "<glass>/<colour>", and the level that it will serve.
  template <class Stage>
  void setUp() {
    // A test may call this again for another kind of stage. The stage and the level are then
    // replaced, but frozen, handOvers and hint keep their values.
    stage = Object::create("stage")->add<Stage>();
    stage->Grid = Object::create();
    stage->GridTickButton = Object::create();
    stage->waterSound = source();
    const auto sets = stage->layerSets();
    for (int glass = 0; glass < sets.count(); ++glass) {
      stage->Glasses2.push_back(glassNamed(std::to_string(glass)));
      for (int colour = 0; colour < SlushGlass::kColours; ++colour) {
        *sets[glass][colour] = Object::create(log::join(glass, "/", colour));
        (*sets[glass][colour])->add<Image>();
      }
    }

    // Assigning a whole new level also empties the list of taps, which is filled again below to
    // match the new stage.
    level = {.handIndi = Object::create(),
             .hanger = Object::create(),
             .sludChoose = source(),
             .freezeTap = [this](Obj tap) { frozen.push_back(tap); },
             .slushDone = [this] { ++handOvers; }};
    level.handIndi->hide();
    const auto hints = level.handIndi->add<Animation>();
    // Each clip leaves its own number in hint, which tells a test which of the two was played.
    hints->add(Clip("handIndiPop2").event(0.01F, [this] { hint = 2; }));
    hints->add(Clip("handIndiPop4").event(0.01F, [this] { hint = 4; }));
    for (int colour = 0; colour < SlushGlass::kColours; ++colour) {
      level.tap.push_back(boxed(std::to_string(colour)));
      level.tap.back()->add<RotateHelper>()->setEnabled(false);
      stage->SlushButtons.push_back(boxed("button"));
      stage->slusheParticles.push_back(stream());
      stage->Glasses.push_back(Object::create());
      stage->Glasses.back()->setPosition({static_cast<float>(colour), -1});
    }
    stage->serve(level);
    frames();
  }

  // The order of the children matters, since layer() finds the layers by their index in the glass.
  static Obj glassNamed(std::string name) {
    const Obj glass = Object::create(std::move(name));
    glass->add<SpriteRenderer>();
    glass->setScale(0.5F);
    Object::create("back", glass);
    Object::create("layers", glass);
    return glass;
  }

  // What is dropped is a separate object that shares just its name with a glass of the stage: "5"
  // selects Glasses2[5].
  void choose(std::string name) { stage->ChangeGlass(glassNamed(std::move(name))); }
  void pour(std::string_view tap, int frameCount) {
    stage->pressTap(tap);
    frames(frameCount);
    stage->StopFilling();
  }
  Obj layer(int index) const { return stage->CurrentGlass->child(SlushGlass::kLayersChild)->child(index); }
  float fillOf(int index) const { return layer(index)->get<Image>()->fill; }
  static bool isOpen(Obj tap) { return tap->get<BoxShape>()->enabled(); }

  Ref<SlushGlass> stage;
  SlushLevel level;
  List<Obj> frozen;
  int handOvers = 0;
  int hint = 0;
};

TEST_F(SlushGlassTest, TheLastDroppedGlassIsTheOneShown) {
  setUp<decoManager3>();
  choose("2");
  choose("5");
  EXPECT_EQ(stage->CurrentGlass, stage->Glasses2[5]);
  EXPECT_FALSE(stage->Glasses2[2]->active());

  // No glass has this name. The last one stays current but is hidden.
  choose("vase");
  EXPECT_EQ(stage->CurrentGlass, stage->Glasses2[5]);
  EXPECT_FALSE(stage->CurrentGlass->active());
}

TEST_F(SlushGlassTest, EachPressAddsALayerBehindTheOthersAndMovesTheGlassUnderItsTap) {
  setUp<decoManager3>();
  choose("4");
  pour("0", 50);
  pour("3", 50);
  EXPECT_TRUE(isNear(stage->CurrentGlass->position(), {3, -1}));
  frames(30);
  // Yellow is colour 0, so this adds a second "4/0". The newest layer is child 0 and starts at the
  // level already reached, 0.3302. The oldest, now child 2, stopped at 0.1816, and the 30 idle
  // frames raised nothing.
  stage->YellowSlushePressed();

  EXPECT_EQ(layer(0)->name + " " + layer(1)->name + " " + layer(2)->name, "4/0 4/3 4/0");
  EXPECT_NEAR(fillOf(2), 0.1816F, 1e-3F);
  EXPECT_NEAR(fillOf(1), 0.3302F, 1e-3F);
  EXPECT_EQ(fillOf(0), fillOf(1));
  EXPECT_TRUE(isNear(layer(1)->position(), {0, -1}));
}

TEST_F(SlushGlassTest, OnlyTheStagesWithAGridShrinkTheLayersOfGlassOne) {
  const auto scaleIn = [this](const char* glass) {
    choose(glass);
    // One frame is enough, as the scale is read from the layer that the press has just added.
    pour("1", 1);
    return layer(0)->scale().x;
  };
  setUp<decoManager3>();
  EXPECT_EQ(scaleIn("0"), 1);
  EXPECT_EQ(scaleIn("1"), 0.9F);
  setUp<DecoManager2>();
  EXPECT_EQ(scaleIn("1"), 0.9F);
  setUp<DecoManager>();
  EXPECT_EQ(scaleIn("1"), 1);
}

TEST_F(SlushGlassTest, TheRainbowGlassOpensItsTapsAndHandsOverWhenFull) {
  setUp<decoManager3>();
  choose("0");
  stage->GridTickClick();
  run(0.6F);
  EXPECT_EQ(hint, 4);
  EXPECT_TRUE(isOpen(level.tap[3]));
  EXPECT_TRUE(isNear(level.hanger->position(), {-0.97F, 3.08F}));
  EXPECT_TRUE(isNear(stage->Grid->position(), {11, -3.4F}));

  stage->pressTap("2");
  // Stops one frame short, so that the next shows the hand-over falling on exactly the last frame.
  frames(kFramesToFill - 1);
  EXPECT_EQ(handOvers, 0);
  frames();
  EXPECT_EQ(handOvers, 1);
  EXPECT_EQ(fillOf(0), 1);
  // The running level is back at zero for the next pour, though the layer itself stays full.
  EXPECT_EQ(stage->FillValue, 0);
  EXPECT_EQ(frozen, level.tap);
  EXPECT_FALSE(isOpen(level.tap[3]));
  EXPECT_FALSE(level.handIndi->active());
  EXPECT_FALSE(stage->waterSound->isPlaying());
}

TEST_F(SlushGlassTest, TheSecondGlassIsPresetAndOpensOnlyItsOwnButtons) {
  setUp<DecoManager>();
  // Set directly and hidden, without ChangeGlass(), so it is the tick that has to show it.
  stage->CurrentGlass = stage->Glasses2[3];
  stage->CurrentGlass->hide();
  stage->GridTickClick();
  run(0.6F);
  EXPECT_EQ(hint, 2);
  EXPECT_TRUE(stage->CurrentGlass->active());
  EXPECT_TRUE(isOpen(stage->SlushButtons[0]));
  EXPECT_FALSE(isOpen(level.tap[0]));
  EXPECT_EQ(stage->Grid->position(), Vec3{});
}

TEST_F(SlushGlassTest, TheFrozenGlassClosesItsTapsAndStreamsSoThatItHandsOverOnce) {
  setUp<DecoManager2>();
  choose("3");
  stage->GridTickClick();
  EXPECT_TRUE(level.sludChoose->isPlaying());
  EXPECT_TRUE(isOpen(level.tap[1]) && isOpen(stage->SlushButtons[1]));

  stage->pressTap("1");
  // Nothing calls StopFilling() here. Twice the time would fill a second glass if the pour went on
  // after the first.
  frames(2 * kFramesToFill);
  EXPECT_EQ(handOvers, 1);
  EXPECT_EQ(hint, 2);
  EXPECT_FALSE(isOpen(level.tap[1]) || isOpen(stage->SlushButtons[1]));
  EXPECT_FALSE(stage->slusheParticles[1]->isEmitting());
  EXPECT_EQ(level.tap[1]->angle(), 135);
  EXPECT_TRUE(frozen.empty());
  EXPECT_TRUE(level.handIndi->active());
}

TEST_F(SlushGlassTest, AFillWithoutALayerStillHandsOver) {
  setUp<DecoManager2>();
  // This glass has the name "4" but is not one of Glasses2. No layer is made for it, yet the level
  // rises and is handed over as usual.
  stage->CurrentGlass = glassNamed("4");
  pour("0", kFramesToFill);
  EXPECT_FALSE(stage->temp);
  EXPECT_EQ(handOvers, 1);
}

TEST_F(SlushGlassTest, AFillWithoutALevelOnlyResets) {
  stage = Object::create()->add<DecoManager>();
  stage->waterSound = source();
  stage->StartFilling();
  // The extra frame would lift FillValue above zero again if the pour went on after the reset.
  frames(kFramesToFill + 1);
  EXPECT_FALSE(stage->isFilling);
  EXPECT_EQ(stage->FillValue, 0);
}

TEST_F(SlushGlassTest, TheSpotsBobInTurnUntilTheChoiceEnds) {
  setUp<decoManager3>();
  stage->start(stage->GlassAnim());
  // Spots rest at y = -1. By now the first is up by 0.2 while the second still waits for its turn.
  run(1.8F);
  EXPECT_TRUE(isNear(stage->Glasses[0]->position(), {0, -0.8F}));
  EXPECT_TRUE(isNear(stage->Glasses[1]->position(), {1, -1}));
  stage->GridTickClick();
  // Long enough for a spot caught in mid-air to come back to its resting height.
  run(5);
  for (const Obj& spot : stage->Glasses) EXPECT_NEAR(spot->position().y, -1, 1e-3F);
}

TEST_F(SlushGlassTest, ThreeKindsOfDecorationCompleteTheStage) {
  setUp<decoManager3>();
  choose("0");
  for (const char* name : {"StrawCollider", "CandyCollider", "RibbonCollider"}) boxed(name, stage->CurrentGlass);
  stage->FullScreenEffect = stream();
  stage->StarEffect = stream();
  stage->ApplySound = stage->congSound = source();
  stage->decos = {Object::create(), Object::create(), Object::create()};
  stage->decoButtons = Object::create();
  stage->TickButton = Object::create();
  stage->CompletePanel = Object::create();
  stage->CompletePanel->hide();
  stage->Straws = {kSquare, kTall};
  const Obj item = glassNamed("tall");
  // The item shows kSquare while the straw comes out as kTall, so the straw is taken from Straws
  // and not from the item's sprite. Candy does pass on the item's own sprite.
  item->setSprite(kSquare);
  const Obj target = Object::create();
  target->add<Image>();

  stage->DecoRation();
  EXPECT_TRUE(stage->decos[0]->active() && !stage->decos[1]->active());
  stage->changeRibbon(item, target);
  // The repeated ribbon makes three changes but two kinds, so the panel must still be hidden after
  // the wait below.
  stage->changeRibbon(item, target);
  stage->changeStraw(item, target);
  EXPECT_EQ(target->sprite(), Sprite(kTall));
  run(2.1F);
  EXPECT_TRUE(isOpen(stage->CurrentGlass->find("CandyCollider")));
  EXPECT_FALSE(stage->CompletePanel->active());

  stage->changeCandy(item, target);
  run(2.1F);
  EXPECT_EQ(target->sprite(), Sprite(kSquare));
  EXPECT_TRUE(stage->CompletePanel->active());
}

}  // namespace
}  // namespace game
