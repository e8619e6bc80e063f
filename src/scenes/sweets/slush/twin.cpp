// The twin slush: once the first glass is full, a second machine brings a mug for a friend.
#include <algorithm>

#include "art/slush.h"
#include "game/recipe/verbs.h"
#include "scenes/builders.h"
#include "scenes/props/cue.h"
#include "scenes/sweets/slush/parts.h"
#include "scenes/sweets/slush/slush.h"

namespace scenes::slush {
namespace {

// Where the level puts the second hanger and the full mug, and how it scales and turns them.
constexpr Vec2 kHangerPlace = level1::kPlaces.secondMachine.xy();
constexpr float kHangerScale = 0.7F;
constexpr Vec2 kMugPivot = level1::kPlaces.secondGlass.xy();
constexpr float kMugScale = 0.8F;
constexpr float kMugAngle = 157;

// And where that is to leave them: both to the right of the first glass.
constexpr Vec2 kMachineFoot{4.7F, -2.7F};
constexpr float kMachineSize = 0.92F;
constexpr float kMugSize = 0.86F;
constexpr Vec2 kMugServed{1.98F, kServed.y + props::kGlassFoot*(1 - kMugSize)};
// From the mug's pivot to its pictures, at the size they are drawn.
constexpr Vec2 kMugOffset = (kMugServed - kMugPivot) / kMugSize;
constexpr float kMugUnderTap = props::kGlassUnderTap * kMachineSize;
constexpr float kRoomForTheBear = 0.4F;

// The mug is turned from the start, and its children are turned back. Children: 0 what shows once it is full,
// 1 the layers, 2 the stamping area for a level without a first glass, 3 the back, 4 the front.
Obj mug(level1& level) {
  const Obj shelf = group(kStage, {.name = "mugs", .scale = kMugSize / kMugScale, .order = props::kSlushGlassOrder});
  const Obj mug = image(shelf, {}, {.name = "0", .angle = kMugAngle, .size = {1, 1}, .alpha = 0, .hidden = true});
  const Obj garnished = group(mug, {.name = "garnished", .hidden = true});
  group(mug, {.name = "layers", .lift = props::kSlushLift});
  stampingArea(mug, "scope", art::slush::slushMug[0]);
  sprite(mug, art::slush::mugBack, {.name = "back", .lift = props::kGlassBackLift});
  sprite(mug, art::slush::mugFront, {.name = "front", .lift = props::kGlassFrontLift});
  for (const Obj& part : mug->children()) {
    part->setAngle(0);
    part->setPosition(kMugOffset * shelf->scale().x);
  }
  mug->setScale(kMugUnderTap / shelf->scale().x);
  mug->setPosition(kMachineFoot + Vec2{0, props::kSpotHeight * kMachineSize} - kMugOffset * kMugUnderTap);

  // The mug is decorated only by the child's stamps: no straw or fruit comes on it that the child did not choose.
  sprite(garnished, art::slush::straw[2], {.at = {0.5F, props::kGlassMouth}, .angle = -13, .hidden = true});
  sprite(garnished, art::slush::garnish[2],
         {.at = {1.1F, props::kGlassMouth}, .scale = 0.9F, .lift = props::kToppingLift, .hidden = true});
  level.decoration.scope2 = stampingArea(garnished, "scope2", art::slush::slushMug[0]);
  // The friend's mug is topped with the cream the child chose for the bear glass, a smaller swirl of the same.
  sprite(garnished, {},
         {.name = "cream",
          .at = {0, props::kGlassMouth + 0.2F},
          .scale = 0.62F,
          .lift = props::kToppingLift,
          .hidden = true});
  // The level arms only the first glass's area.
  for (const Obj& choice : level.decoration.decGrids.back()->children()) {
    choice->get<Button>()->onClick.add([area = level.decoration.scope2] { area->enable<PolygonShape>(); });
  }
  return mug;
}

Ref<DecoManager> layOutSecondGlass(level1& level) {
  const Obj rail = group(kStage, {.name = "secondRail", .at = kMachineFoot - kHangerPlace});
  level.hanger4 = group(rail, {.name = "hanger4", .at = kHangerPlace + Vec2{10, 0}, .scale = kHangerScale});
  const props::SlushMachine made =
      props::slushMachine(level.hanger4, art::slush::machine[1],
                          {.tankTag = level1::kTargetTag, .tag = level1::kSecondTapTag, .handled = slushTap},
                          {.scale = kMachineSize / kHangerScale});
  level.tap2 = made.taps;
  level.decoration.handIndi2 = level.handIndi;  // a stamp on either glass sends the one hand away
  props::hintAtTapsLeft(level.handIndi, "handIndiPop2", kMachineFoot, kMachineSize, made.taps);

  const auto stage = group(kStage, {.name = "DecoManager"})->add<DecoManager>();
  props::connect(*stage, made);
  for (Obj& spot : stage->Glasses) spot = group(spot, {.name = "mugPivot", .at = kMugOffset * -props::kGlassUnderTap});
  props::layerTemplates(*stage, 0, art::slush::slushMug);
  stage->CurrentGlass = mug(level);
  stage->Glasses2 = {stage->CurrentGlass};
  stage->GridTickButton = group(stage->object(), {.name = "GridTickButton", .hidden = true});
  return stage;
}

// The friend drinks the mug along with the bear glass, sip for sip: the mug's slush stands as high as the glass's
// while it goes down, and its cream and fruit go with the glass's first sip, so that both drinks are seen drunk
// together down to the last sip. Its stamps are stickers on the mug, and stay.
class DrinksAlong final : public Component {
 public:
  Obj treat;
  Obj mug;

  Obj cream;  // the bear glass's

  void onLateFrame() override {
    constexpr int kBites = 3;
    constexpr int kGarnish = 1;
    constexpr int kTop = 2;
    constexpr int kCream = 3;
    const Obj garnished = mug->child(0);
    if (!treat->shown()) {
      const Obj matching = garnished->child(kCream);
      const bool chosen = cream->shown() && cream->sprite();
      if (chosen) matching->setSprite(cream->sprite());
      if (chosen != matching->shown()) chosen ? matching->show() : matching->hide();
      return;
    }
    int showing = 0;  // the glass's helping on show
    while (showing < kBites && !treat->child(showing)->shown()) ++showing;
    if (showing == 0) return;
    if (full_.empty()) fillUp();
    garnished->child(kGarnish)->hide();
    garnished->child(kCream)->hide();
    // How high the glass's slush stands now: its top layer's fill.
    float level = 0;
    for (const Obj& layer : treat->child(showing)->find("layers")->children()) {
      level = std::max(level, layer->get<Image>()->fill);
    }
    for (const auto& [picture, full] : full_) picture->fill = std::min(full, level);
    if (showing == kBites && level <= 0) garnished->child(kTop)->hide();
  }

 private:
  struct Layer {
    Ref<Image> picture;
    float full;
  };
  List<Layer> full_;

  // What the mug holds when the drinking starts.
  void fillUp() {
    const Obj layers = mug->child(1);
    for (const Obj& layer : layers->children()) {
      const auto picture = layer->get<Image>();
      full_.push_back({picture, picture->fill});
    }
  }
};

// The bear glass wears its face on the upper body: a stamp put there slides down to the body below the chin, so
// that nothing the child sticks on covers the bear's eyes or mouth, and stays within the glass's sides.
class StampsBelowTheFace final : public Component {
 public:
  Obj scope;

  void onLateFrame() override {
    constexpr float kBelowTheChin = -0.85F;  // the highest a stamp's middle may sit, from where the glass is served
    constexpr float kAboveTheFeet = -1.15F;
    constexpr float kSides = 0.8F;
    for (const Obj& stamp : scope->children()) {
      if (!stamp->shown()) continue;
      const Vec3 at = stamp->position();
      const Vec3 to{std::clamp(at.x, kServed.x - kSides, kServed.x + kSides),
                    std::clamp(at.y, kServed.y + kAboveTheFeet, kServed.y + kBelowTheChin), at.z};
      if (to.x != at.x || to.y != at.y) stamp->setPosition(to);
    }
  }
};

// The first glass calls the categories in too early: until the mug is full, they are sent to a place off stage.
void holdBackCategories(const DecorationStage& decoration, Event& mugIsFull) {
  const auto invitation = decoration.gridBtns->find("letsDecorate")->get<AudioSource>();
  invitation->playOnShow = false;
  mugIsFull.add([marker = decoration.gridPos1, place = decoration.gridPos1->position(), invitation] {
    marker->setPosition(place);
    invitation->play();
  });
  decoration.gridPos1->setPosition(decoration.gridBtns->position());
}

// At the end the two drinks stand together left of the card, clear of it: the bear glass with its straw and the
// friend's mug slide over as a pair, and the boy beside them ducks away so that nothing stands over his face.
void servePairBesideTheCard(const Ref<level1>& level, const Obj& mug) {
  constexpr Vec3 kToTheLeft{-2.15F, 0};
  props::cue(
      mug, [card = level->levelUp] { return card->shown(); },
      [level, mug, to = kToTheLeft] {
        for (const Obj& part : {world().find("toppings"), level->iceCreamEat, mug->parent()}) {
          slideInWorld(part, part->position() + to);
        }
        slideInWorld(level->kids[1], level->kids[1]->position() + Vec3{0, -6});
      });
}

}  // namespace
}  // namespace scenes::slush

void scenes::buildSlushTwin() {
  const Ref<level1> level = layOutSlush(props::CardPlace::aside);
  const auto first = world().find("decoManager3")->get<decoManager3>();
  const auto second = slush::layOutSecondGlass(*level);
  // The straw stands by the glass's right wall, nearly upright, so that as the slush goes down its stick runs beside
  // a face on the glass rather than across it.
  level->decoration.dec2->setLocalPosition({0.9F, props::kGlassMouth});
  level->decoration.dec2->setAngle(-4);
  const Obj bubble = level->eating.eatText->child(0);
  bubble->setPosition(bubble->position() + Vec3{2.3F, 0});  // clear of the mug's straw
  // Both drinks are sipped by pressing the bear glass, so the hand points at it: low on its right side, clear of the
  // face and the stamps.
  const Obj hand = level->eating.eatText->child(1);
  hand->setPosition(hand->position() + Vec3{-0.35F, -0.85F});
  // The bear glass stands left of the middle, so the friend beside it sits a little further off.
  const Obj friendOnTheLeft = level->kids[1];
  friendOnTheLeft->setPosition(friendOnTheLeft->position() - Vec3{slush::kRoomForTheBear, 0});
  // And the girl beside the mug stands a little off it, so that her head is clear of its handle.
  const Obj friendOnTheRight = level->kids[2];
  friendOnTheRight->setPosition(friendOnTheRight->position() + Vec3{0.25F, 0});
  first->handedOver.add([level] { level->start(level->juiceMachineCome()); });
  const auto along = group(kStage, {.name = "drinksAlong"})->add<slush::DrinksAlong>();
  along->treat = level->iceCreamEat;
  along->mug = second->CurrentGlass;
  along->cream = level->decoration.dec1;
  // The fruit rests on the bear glass's rim, inside its ear, its foot on the rim rather than hanging off beside it.
  level->decoration.dec3->setLocalPosition({-0.42F, props::kGlassMouth + 0.5F});
  if (const Obj bear = world().find("glasses")->find("4")) {
    group(kStage, {.name = "stampsBelowTheFace"})->add<slush::StampsBelowTheFace>()->scope = bear->find("scope");
  }
  slush::holdBackCategories(level->decoration, second->handedOver);
  slush::servePairBesideTheCard(level, second->CurrentGlass);
}
