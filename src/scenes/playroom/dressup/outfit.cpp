// A child in the garden, who tries on whole outfits: animal suits, or clothes for every weather.
#include "art/outfit.h"

#include "game/frame/switch_scene.h"
#include "game/stages/dressup/simple_dressup.h"
#include "scenes/builders.h"
#include "scenes/playroom/dressup/fitting_room.h"
#include "sound/dressup.h"

namespace scenes {
namespace {

using namespace dressup;

constexpr Vec2 kCostumeAt{0, -85};
// The panel's origin is its first outfit, since the hint starts there.
constexpr Vec2 kFirstOutfit{343, 149};
// One column to the right and one row down, so the fourth outfit hangs at (176, -298) and the rack
// is centred among the four at (88, -149).
constexpr Vec2 kOutfitStep{176, -298};
constexpr float kOutfitScale = 0.385F;

void hangOutfits(Ref<SimpleDressup> panel) {
  image(panel->object(), art::outfit::rack, {.at = kOutfitStep / 2});
  for (const Vec2 cell : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    // The name is taken before the push below, so it equals the outfit's index in panelProps: "0"
    // and "1" on the top row, "2" and "3" beneath. No picture is set here.
    const Obj outfit = image(panel->object(), {},
                             {.name = std::to_string(panel->panelProps.size()),
                              .at = {cell.x * kOutfitStep.x, cell.y * kOutfitStep.y},
                              .scale = kOutfitScale});
    outfit->add<CanvasGroup>();
    const auto events = outfit->add<DragEvents>();
    // Only BeginDrag is bound with the outfit; Drag and EndDrag are not told which one is moving.
    events->began.add(panel, &SimpleDressup::BeginDrag, outfit);
    events->dragged.add(panel, &SimpleDressup::Drag);
    events->ended.add(panel, &SimpleDressup::EndDrag);
    panel->panelProps.push_back(outfit);
  }
}

// Starts again with the other style on the rack.
Obj moreButton(Obj screen, Ref<SimpleDressup> panel) {
  const auto more =
      button(screen, art::outfit::buttonMore, {.name = "more", .at = {420, 120}, .scale = 1.2F, .hidden = true});
  // The other style is worked out once, while the scene is built: 0 gives 1, and 1 gives 0. The
  // key in levelMode is read only at the click.
  more->onClick.add([panel, other = 1 - panel->style()] {
    prefs().setInt(panel->levelMode, other);
    SettingsManager::Instance->object()->get<SwitchSceneCS>()->LoadCurrentScene();
  });
  return more->object();
}

}  // namespace

void buildOutfit() {
  const FittingRoom room = fittingRoom(
      {.backdrop = art::outfit::garden, .modelX = -2, .greeting = sound::dressup::pickAnOutfit, .home = "Shop"});
  // To the right of its resting place, at the same height: 343 + 440 = 783.
  const Vec2 away = kFirstOutfit + Vec2{440, 0};
  const auto panel = group(room.screen, {.name = "outfits", .at = away})->add<SimpleDressup>();
  panel->levelMode = "Outfit";
  panel->isDefaultStart = panel->isFirstMove = panel->isSprChangeMode = true;
  // The first pose is where the panel already stands; the second brings its first outfit to (343,
  // 149).
  panel->movePoses = {group(room.screen, {.name = "away", .at = away}),
                      group(room.screen, {.name = "inSight", .at = kFirstOutfit})};
  panel->partTotalSprs = art::outfit::costume;
  hangOutfits(panel);

  modelImage(room.model, art::outfit::child, {0, -145});
  // The dummy has the costume's picture and place, and is made before it so that it lies behind.
  // Both follow the child, whom they dress.
  panel->partDummy = modelImage(room.model, art::outfit::pyjamas, kCostumeAt, "dummy");
  panel->part = modelImage(room.model, art::outfit::pyjamas, kCostumeAt, "costume");
  panel->partDummy->hide();
  wipedAwayBy(panel->partDummy, panel->part);
  vanishesWhenTiny(panel->object());
  panel->hitValue = 4.8F;
  panel->rewP = room.sparkle;
  panel->runObj = image(room.screen, {}, {.name = "inHand", .hidden = true});
  panel->hand = hintHand();

  panel->doneBtn = room.doneButton;
  panel->nextBtn = room.waysOn;
  panel->moreBtn = moreButton(room.screen, panel);
  room.doneButton->get<Button>()->onClick.add(panel, &SimpleDressup::FromDone);
  panel->OnComplete.add(panel, &SimpleDressup::LevelEnd);
  panel->OnComplete.add(showing(room.confetti));
  panel->OnComplete.add(room.celebrate);
}

}  // namespace scenes
