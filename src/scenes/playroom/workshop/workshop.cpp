// The toy workshop. A red toy car stands on the bench without its wheels: the child puts the wheels on and screws them
// tight, then the lamps, winds it up with its key, plants its flag, polishes it till it shines, sticks stickers on it,
// caps its wheels with the magnet, and tidies the spilled nuts into the toolbox with it, while Mia watches.
#include "art/workshop.h"

#include "art/picnic.h"

#include <span>

#include "game/frame/extension_methods.h"
#include "game/kits/drag_tool_manager.h"
#include "game/kits/screw_kits.h"
#include "game/kits/single_tools.h"
#include "scenes/builders.h"
#include "scenes/frame/persistent.h"
#include "scenes/playroom/kits/kit_room.h"
#include "scenes/playroom/kits/tally.h"
#include "scenes/props/staging.h"

namespace scenes {
namespace {

using namespace kits;
using namespace game::kits;
namespace pictures = art::workshop;

// Places on the screen, in px from the middle of the stage. The car's own are in px of its picture.
constexpr Vec2 kCar{0, -180};
constexpr float kCarScale = 1.25F;
constexpr Vec2 kWheelSlots[] = {{-124, -60}, {124, -60}};
constexpr Vec2 kLampSlots[] = {{-168, -34}, {180, -34}};  // on the bumpers, flush with the car's ends
constexpr Vec2 kKeySlot{-238, 14};                        // out of the car's back
constexpr float kKeyAngle = 90;                           // its stem into the car
constexpr Vec2 kFlagSlot{0, 152};
constexpr Vec2 kStickerSlots[] = {{-52, 4}, {44, 4}, {140, 16}};
constexpr Vec2 kShines[] = {{-120, 60}, {90, 90}, {170, -10}};
constexpr Vec2 kLeftItems[] = {{-400, -220}, {-470, -380}};  // on the floor between Mia and the car
constexpr Vec2 kLeftTool{-560, -280};
constexpr Vec2 kRightTool{580, -280};
constexpr Vec2 kSheetAway{1500, -290};  // wholly off the screen, so it never waits cut by its edge
constexpr Vec2 kSheetAt{600, -290};
constexpr Vec2 kStickers[] = {{-70, 40}, {30, 40}, {-20, -50}};
constexpr Vec2 kToolbox{-510, -290};                                              // clear of Mia's feet
constexpr Vec2 kNuts[] = {{-300, -370}, {-170, -395}, {290, -355}, {430, -330}};  // clear of the screen's foot
constexpr Vec2 kTrayUnderBox{0, -150};
constexpr Vec2 kNutPlaces[] = {{-84, 16}, {-28, 20}, {28, 16}, {84, 20}};  // inside the box, behind its front
constexpr Vec2 kHubCaps[] = {{-300, -420}, {-40, -440}};
constexpr float kDriverTip = -118;
// A screwdriver at rest lies on the bench; at work it stands on the screw it turns.
constexpr float kDriverLying = -90;
// Lamps on the car are drawn at its scale; a loose lamp is the same size to the eye.
constexpr float kLampScale = 0.9F;
constexpr float kLooseLampScale = kLampScale * kCarScale;
// What lies loose on the bench or the floor is drawn larger than it sits on the car, so that a small hand can take it.
constexpr float kLooseScale = 1.5F;
constexpr float kSheetScale = 1.35F;
constexpr float kLooseDriver = 1.3F;
constexpr Vec2 kMia{-690, 30};
constexpr float kMiaScale = 0.62F;
constexpr Rect kMiaFace{{-130, -90}, {130, 154}};  // of her picture, from the chin to the top of her hair

struct Workshop {
  KitRoom room;
  Obj car;

  Obj slot(Sprite picture, std::string name, Vec2 at, float scale = 1) const {
    return piece(car, picture, {.name = std::move(name), .at = at, .scale = scale, .hidden = true});
  }

  // The screwdriver at work at each place while it is fastened: it stands on the screw and twists it round.
  List<Obj> screwTurns(std::span<const Vec2> places) const {
    List<Obj> turns;
    for (const Vec2 at : places) {
      const Obj turn = group(car, {.name = "screwing", .at = at, .hidden = true});
      const Obj head = piece(turn, pictures::screwTurn);
      const Obj driver = piece(turn, pictures::screwdriver, {.at = {0, -kDriverTip}, .scale = 1 / kCarScale});
      animateOnShow(
          turn,
          Clip("turn").angle(head, {{0, 0}, {0.5F, -360}}).angle(driver, {{0, -6}, {0.25F, 6}, {0.5F, -6}}).looping());
      turns.push_back(turn);
    }
    return turns;
  }

  Obj screwDriver(Ref<ScrewKit> kit) const {
    const Obj driver =
        piece(room.screen, pictures::screwdriver,
              {.name = "screwdriver", .at = kRightTool, .scale = kLooseDriver, .angle = kDriverLying, .hidden = true});
    driver->get<Image>()->reach = 36;  // a thin tool: a press beside it still takes it
    kit->screwDriver = driver;
    kit->screwDriverHit = group(driver, {.name = "tip", .at = {0, kDriverTip}});
    return driver;
  }

  Ref<ScrewSetup> wheels() const {
    const auto kit = group(room.screen, {.name = "wheels"})->add<ScrewSetup>();
    kit->hand = room.hand;
    kit->runObj = room.runObj;
    kit->rewP = room.burst;
    kit->hitValue = 0.9F;
    kit->isDefaultStart = true;
    for (int i = 0; i < 2; ++i) {
      kit->group0EndObjs.push_back(slot(pictures::wheel, "wheel", kWheelSlots[i]));
      const Obj wheel =
          piece(room.screen, pictures::wheel, {.name = log::join(i, "-0"), .at = kLeftItems[i], .scale = kLooseScale});
      dragItem(wheel, kit, &ScrewSetup::BeginDragGroup, &ScrewSetup::Drag, &ScrewSetup::EndDragGroup);
      kit->dragObjs.push_back(wheel);
    }
    kit->screwAnimObjs = screwTurns(kWheelSlots);
    const Obj driver = screwDriver(kit);
    dragItem(driver, kit, &ScrewSetup::BeginDragObj, &ScrewSetup::DragObj, &ScrewSetup::EndDragDriver);
    kit->Steps.resize(2);
    kit->Steps[0].add(kit, &ScrewSetup::EnableScewDriver);
    kit->Steps[0].add([driver] { riseIn(driver); });
    return kit;
  }

  Ref<DragGroupTool> lamps() const {
    const auto kit = group(room.screen, {.name = "lamps"})->add<DragGroupTool>();
    kit->hand = room.hand;
    kit->runObj = room.runObj;
    kit->rewP = room.burst;
    kit->hitValue = 0.8F;
    for (int i = 0; i < 2; ++i) {
      kit->group1EndObjs.push_back(slot(pictures::lamp, "lamp", kLampSlots[i], kLampScale));
      const Obj lamp = piece(
          room.screen, pictures::lampLoose,
          {.name = log::join(i, "-1"), .at = kLeftItems[i], .scale = kLooseLampScale * kLooseScale, .hidden = true});
      dragItem(lamp, kit, &DragGroupTool::BeginDragGroup, &DragGroupTool::Drag, &DragGroupTool::EndDragGroup);
      kit->dragObjs.push_back(lamp);
    }
    kit->screwAnimObjs = screwTurns(kLampSlots);
    const Obj driver = screwDriver(kit);
    dragItem(driver, kit, &DragGroupTool::BeginDragObj, &DragGroupTool::DragObj, &DragGroupTool::EndDragDriver1);
    kit->OnComplete.resize(2);
    // This twin leaves its screwdriver to the scene.
    kit->OnComplete[0].add([driver, hand = room.hand, first = kit->group1EndObjs[0]] {
      ExtensionMethods::popUp(driver, 0, 1, 1);
      riseIn(driver);
      loopHint(hand, driver, first);
    });
    return kit;
  }

  // A tool that waits in its place unseen, with its dragging off, until the kit shows it.
  template <class Kit>
  Ref<Kit> tool(Obj parent, Sprite picture, std::string name, Vec2 at) const {
    const Obj made = piece(parent, picture, {.name = std::move(name), .at = at});
    ExtensionMethods::setAlpha(made, 0);
    const auto kit = made->add<Kit>();
    kit->hand = room.hand;
    kit->rewP = room.burst;
    kit->dragParent = room.held;
    dragTool(made, kit, &Kit::BeginDrag, &Kit::onDrag, &Kit::EndDrag);
    return kit;
  }

  Ref<DragToolControl> windUpKey() const {
    const auto kit = tool<DragToolControl>(room.screen, pictures::windKey, "key", kLeftTool);
    kit->endObj = slot(pictures::windKey, "keyInCar", kKeySlot, 0.8F);
    kit->endObj->setAngle(kKeyAngle);
    kit->hitValue = 1;
    kit->startRotateZ = -20;
    return kit;
  }

  Ref<DragToolSingleSetup> flag() const {
    const auto kit = tool<DragToolSingleSetup>(room.screen, pictures::flag, "flag", kLeftTool);
    kit->endObj = slot(pictures::flag, "flagOnRoof", kFlagSlot);
    kit->hitValue = 1;
    kit->isDrop = true;
    return kit;
  }

  // Shown when its turn comes, which starts it. The car is dusty until the cloth rubs it, and keeps its shine.
  Ref<DragToolControlWAnim> polish(Obj holder) const {
    const auto kit = tool<DragToolControlWAnim>(holder, pictures::cloth, "cloth", kRightTool);
    kit->endHit = group(car, {.name = "carMiddle"});
    const Obj dust = piece(car, pictures::dust, {.name = "dust"});
    const Obj gloss = piece(car, pictures::gloss, {.name = "gloss"});
    ExtensionMethods::setAlpha(gloss, 0);
    const Obj rubbing = piece(car, pictures::cloth, {.name = "rubbing", .at = {-60, 0}, .hidden = true});
    animateOnShow(rubbing, Clip("rub")
                               .position(rubbing, {{0, {-110, 10, 0}},
                                                   {0.35F, {90, -10, 0}},
                                                   {0.7F, {-70, 30, 0}},
                                                   {1.05F, {110, 0, 0}},
                                                   {1.4F, {0, 20, 0}}})
                               .alpha(dust, {{0, 1}, {1.4F, 0}})
                               .alpha(gloss, {{0.3F, 0}, {1.5F, 1}}));
    kit->animObjs.push_back(rubbing);
    kit->OnComplete.add([dust, gloss] {
      ExtensionMethods::setAlpha(dust, 0);
      ExtensionMethods::setAlpha(gloss, 1);
    });
    for (const Vec2 at : kShines) {
      const Obj shine = piece(car, pictures::shine, {.name = "shine", .at = at, .hidden = true});
      animateOnShow(shine, Clip("twinkle").uniformScale(shine, {{0, 0.3F}, {0.4F, 1.2F}, {0.8F, 0.6F}, {1.2F, 1}}));
      kit->animObjs.push_back(shine);
    }
    kit->hitValue = 1.6F;
    kit->fadeTime = 1.6F;
    kit->soundIndex = kRubSound;
    kit->isLastHide = true;
    return kit;
  }

  Ref<DragToolSetup> stickers(Obj holder) const {
    const Obj sheet =
        piece(holder, pictures::stickerSheet, {.name = "stickerSheet", .at = kSheetAway, .scale = kSheetScale});
    const auto kit = sheet->add<DragToolSetup>();
    kit->hand = room.hand;
    kit->rewP = room.burst;
    kit->dragParent = room.held;
    kit->hitValue = 0.7F;
    kit->defaultStart = kit->isFirstMove = kit->isLastMove = true;
    kit->movePoses = {mark(holder, "sheetAway", kSheetAway), mark(holder, "sheetAt", kSheetAt)};
    for (int i = 0; i < 3; ++i) {
      const Obj sticker = piece(sheet, pictures::sticker[i], {.at = kStickers[i]});
      dragItem(sticker, kit, &DragToolSetup::BeginDrag, &DragToolSetup::onDrag, &DragToolSetup::EndDrag);
      kit->dragObjs.push_back(sticker);
      kit->endObjs.push_back(slot(pictures::sticker[i], log::join("sticker", i), kStickerSlots[i], 0.55F));
    }
    return kit;
  }

  // The magnet carries a hub cap to whichever wheel it is let go over.
  Ref<DragToolManager> hubCaps(Obj holder) const {
    const auto kit = holder->add<DragToolManager>();
    kit->isIndividualEndHitMode = true;
    for (const Vec2 at : kWheelSlots) {
      kit->endItems.push_back(
          piece(car, pictures::hubCap, {.name = "capOnWheel", .at = at, .scale = 0.75F, .hidden = true}));
    }
    kit->dropPos = kit->endItems[0];
    for (const Vec2 at : kHubCaps) {
      kit->items.push_back(piece(holder, pictures::hubCap, {.name = "cap", .at = at, .scale = kLooseScale}));
    }
    kit->toolObj = piece(holder, pictures::magnet, {.name = "capMagnet", .at = kRightTool, .hidden = true});
    kit->toolHitObj = piece(kit->toolObj, {}, {.name = "held", .at = {0, -90}, .hidden = true});
    dragTool(kit->toolObj, kit, &DragToolManager::ToolBeginDrag, &DragToolManager::ToolDrag,
             &DragToolManager::ToolEndDrag);
    kit->pickHitValue = 0.9F;
    kit->dropHitHitValue = 1.1F;
    kit->isDefaultStart = true;
    kit->isLastHide = true;
    kit->hand = room.hand;
    kit->rewP = room.burst;
    return kit;
  }

  Ref<DragToolManager> magnet(Obj holder) const {
    const auto kit = holder->add<DragToolManager>();
    const Obj box = piece(holder, pictures::toolbox, {.name = "toolbox", .at = kToolbox});
    kit->dropPos = mark(box, "lid", {0, 40});
    for (const Vec2 at : kNutPlaces) {
      kit->endItems.push_back(piece(box, pictures::nut, {.name = "nutInBox", .at = at, .scale = 0.6F, .hidden = true}));
    }
    piece(box, pictures::toolboxFront, {.name = "front"});
    for (const Vec2 at : kNuts) {
      kit->items.push_back(piece(holder, pictures::nut, {.name = "nut", .at = at, .scale = kLooseScale}));
    }
    kit->toolObj = piece(holder, pictures::magnet, {.name = "magnet", .at = kRightTool, .hidden = true});
    kit->toolHitObj = piece(kit->toolObj, {}, {.name = "held", .at = {0, -90}, .hidden = true});
    dragTool(kit->toolObj, kit, &DragToolManager::ToolBeginDrag, &DragToolManager::ToolDrag,
             &DragToolManager::ToolEndDrag);
    // The count is a tray on the bench before the box: a star lights in it for each nut put away, so that no nut is
    // seen twice.
    const Obj tray = piece(holder, pictures::nutTray, {.name = "nutTray", .at = kToolbox + kTrayUnderBox});
    kit->countTxt = tally(
        tray, {.hollow = pictures::tallyStarHollow, .fill = pictures::tallyStar, .spacing = 74, .fillScale = 0.9F});
    kit->pickHitValue = 0.9F;
    kit->dropHitHitValue = 1.3F;
    kit->isDefaultStart = true;
    kit->hand = room.hand;
    kit->rewP = room.burst;
    return kit;
  }
};

template <class Kit>
void finishes(Ref<Kit> kit, const KitRoom& room) {
  kit->nextBtn = room.nextBtn;
  kit->moreBtn = room.moreBtn;
}

}  // namespace

void buildWorkshop() {
  Workshop shop{.room = kitRoom({.backdrop = pictures::room, .next = "playroom/play-kitchen"})};
  // Mia stands by the window and watches her car being mended.
  const Obj mia = piece(shop.room.screen, art::picnic::mia, {.name = "mia", .at = kMia, .scale = kMiaScale});
  piece(mia, art::picnic::miaLids[0], {.name = "lids", .hidden = true});
  props::declare(mia, props::StagingKind::face, kMiaFace);
  shop.car = piece(shop.room.screen, pictures::car, {.name = "car", .at = kCar, .scale = kCarScale});

  const auto wheels = shop.wheels();
  const auto lamps = shop.lamps();
  wheels->Steps[1].add(lamps, &DragGroupTool::StartDrag);
  const auto key = shop.windUpKey();
  lamps->OnComplete[1].add(key, &DragToolControl::StartTool);
  const auto flag = shop.flag();
  key->OnComplete.add(flag, &DragToolSingleSetup::StartTool);

  const Obj polishing = group(shop.room.screen, {.name = "polishing", .hidden = true});
  const auto cloth = shop.polish(polishing);
  flag->OnComplete.add(showing(polishing));
  flag->OnComplete.add([tool = cloth->object()] { riseIn(tool); });
  const Obj sticking = group(shop.room.screen, {.name = "sticking", .hidden = true});
  const auto stickers = shop.stickers(sticking);
  cloth->OnComplete.add(showing(sticking));
  const Obj capping = group(shop.room.screen, {.name = "capping", .hidden = true});
  const auto caps = shop.hubCaps(capping);
  stickers->OnComplete.add(showing(capping));
  const Obj tidying = group(shop.room.screen, {.name = "tidying", .hidden = true});
  const auto magnet = shop.magnet(tidying);
  caps->OnComplete.add(showing(tidying));

  finishes(magnet, shop.room);
  magnet->OnComplete.add(magnet, &DragToolManager::LevelFinished1);
  magnet->OnComplete.add(showing(shop.room.confetti));
}

}  // namespace scenes
