// The play kitchen. Teddy comes to the table and puts on his chef's hat and bib; the child fries him a pancake on the
// toy stove and blends a strawberry smoothie, takes a plate from the pile and lays his place, dots the pancake with
// berries, pours syrup on it, and feeds it to him in three bites before he drinks his smoothie.
#include <array>

#include "art/play_kitchen.h"

#include "art/kitchen.h"
#include "art/picnic.h"
#include "art/ui.h"
#include "game/frame/extension_methods.h"
#include "game/kits/mix_tool_control.h"
#include "game/kits/simple_drag_manager.h"
#include "game/kits/stove_kits.h"
#include "scenes/builders.h"
#include "scenes/frame/persistent.h"
#include "scenes/playroom/kits/kit_room.h"
#include "scenes/playroom/play_kitchen/feeding.h"

namespace scenes {
namespace {

using namespace kits;
using namespace game::kits;
namespace pictures = art::play_kitchen;

// Places on the screen, in px from the middle of the stage.
constexpr Vec2 kTeddyStart{-170, -250};
constexpr Vec2 kChair{-560, -80};
constexpr Vec2 kTeddySeat{-560, 50};
constexpr Vec2 kTable{-520, -170};
constexpr Vec2 kBib{-560, -66};
constexpr Vec2 kHat{-560, 130};
// Things waiting on the counter stand on its top, clear of the stove: each its own place, its foot at the top's middle.
constexpr float kCounterTop = -14;
constexpr Vec2 kHatWaits{60, kCounterTop + 60};
constexpr Vec2 kBibWaits{40, kCounterTop + 90};
constexpr Vec2 kLidWaits{60, kCounterTop + 30};
constexpr Vec2 kGlassWaits{170, kCounterTop + 90};
constexpr Vec2 kBottleWaits{60, kCounterTop + 100};
constexpr Vec2 kBerriesWait[] = {{10, kCounterTop + 50}, {140, kCounterTop + 56}};
constexpr float kBerryWaits = 2.4F;  // large enough for a small finger to pick up
constexpr Vec2 kStove{420, 200};
constexpr Vec2 kPanOnStove{420, 236};
constexpr Vec2 kPanStart{40, 36};
constexpr Vec2 kKnob{420, 84};       // on the cooker's front
constexpr Vec2 kBarFrame{420, 180};  // on the stove's back, under the pan
constexpr float kBarHalf = 160;
constexpr Vec2 kBlender{725, 74};  // its handle clear of the screen's edge
constexpr Vec2 kBlenderLid = kBlender + Vec2{0, 298};
constexpr Vec2 kMixerButton = kBlender + Vec2{0, -44};
constexpr Vec2 kJar[] = {kBlender + Vec2{0, 76}, kBlender + Vec2{0, 126}, kBlender + Vec2{0, 166},
                         kBlender + Vec2{0, 171}};
constexpr Vec2 kPlate{-480, -168};
constexpr Vec2 kPlatePile{90, 14};
constexpr Vec2 kPancakeOnPlate{-480, -150};
constexpr Vec2 kGlassAt{-716, -72};  // on the table top, behind the fork
constexpr Vec2 kCutlery[] = {{0, kCounterTop + 6}, {100, kCounterTop - 2}};
constexpr Vec2 kCutleryPlaces[] = {{-652, -186}, {-310, -186}};
constexpr float kCutleryAngle[] = {90, -90};  // lying beside the plate
constexpr Vec2 kBlueberries[] = {{-545, -146}, {-480, -128}, {-415, -146}};
constexpr Vec2 kStrawberries[] = {{-512, -162}, {-448, -162}};
constexpr Vec2 kSyrupOnPancake{-480, -138};
constexpr Vec2 kPouring{-430, -100};  // clear of Teddy's face and bib
constexpr Vec2 kYum{-380, 250};
constexpr float kTeddyScale = 0.6F;
constexpr float kInPan = 0.55F;  // the pancake and its batter, in the pan
constexpr float kPourTime = 1.2F;
constexpr float kJugScale = 0.72F;   // large enough to read, and clear of the screen's top
constexpr Vec2 kIntoGlass{-6, -24};  // the jar's lip, just over the glass's mouth, in the glass's px
constexpr float kSmoothiePour = 1.8F;
constexpr float kJarPours = 1.05F;                   // the blender's jar, as large as on its base
constexpr float kGlassFull = kSmoothiePour - 0.25F;  // and then the jar tips back and goes

// A switch that can be pressed only once a kit allows it.
Ref<Button> switchButton(Obj parent, Sprite picture, std::string name, Vec2 at) {
  const Obj face = piece(parent, picture, {.name = std::move(name), .at = at, .scale = 1.3F});
  face->get<Image>()->reach = 12;
  ExtensionMethods::EnableDrag(face, false);
  return face->add<Button>();
}

struct Kitchen {
  KitRoom room;
  Obj counter;  // the things that stay where they are put
  Obj teddy;

  Ref<SimpleDragManager> placer(std::string name) const {
    const auto kit = group(room.screen, {.name = std::move(name)})->add<SimpleDragManager>();
    kit->hand = room.hand;
    kit->runObj = room.runObj;
    kit->rewP = room.burst;
    kit->hitValue = 1;
    return kit;
  }

  Obj place(Sprite picture, std::string name, Vec2 at, float scale = 1) const {
    return piece(counter, picture, {.name = std::move(name), .at = at, .scale = scale, .hidden = true});
  }

  Ref<SimpleDragManager> comeToTable() {
    const auto kit = placer("toTheTable");
    kit->isDefaultStart = true;
    kit->hitValue = 1.5F;
    kit->model = mark(room.screen, "seat", kTeddySeat);
    teddy = piece(room.screen, art::picnic::teddy, {.name = "teddy", .at = kTeddyStart, .scale = kTeddyScale});
    piece(teddy, art::picnic::teddyLids, {.name = "lids", .hidden = true});
    dragItem(teddy, kit, &SimpleDragManager::BeginDragObj, &SimpleDragManager::DragObj,
             &SimpleDragManager::EndDragModelObj);
    kit->dragObjs = {teddy};
    kit->dragObjsCount = 1;
    return kit;
  }

  // The hat goes onto Teddy's head; the bib comes once he wears it.
  Ref<SimpleDragManager> dressUp() const {
    const auto kit = placer("dressUp");
    kit->model = mark(room.screen, "head", kHat);
    const Sprite clothes[] = {pictures::bib, pictures::chefHat};
    const Vec2 worn[] = {kBib, kHat};
    for (int i = 0; i < 2; ++i) {
      kit->endObjs.push_back(place(clothes[i], log::join("worn", i), worn[i]));
    }
    const Obj hat = piece(kit->object(), clothes[1], {.name = "1", .at = kHatWaits, .hidden = true});
    const Obj bib = piece(kit->object(), clothes[0], {.name = "0", .at = kBibWaits, .hidden = true});
    const Ref<DragEvents> onHead = dragEvents(hat);
    onHead->began.add(kit, &SimpleDragManager::BeginDrag, hat);
    onHead->dragged.add(kit, &SimpleDragManager::Drag);
    onHead->ended.add(kit, &SimpleDragManager::EndDragModel);
    onHead->ended.add([hat, bib] {
      if (hat->active() || bib->active()) return;
      ExtensionMethods::VisibleObj(bib, true);
      bib->show();
      riseIn(bib);
    });
    const Ref<DragEvents> onFront = dragEvents(bib);
    onFront->began.add(kit, &SimpleDragManager::BeginDrag, bib);
    onFront->dragged.add(kit, &SimpleDragManager::Drag);
    onFront->ended.add(kit, &SimpleDragManager::EndDrag);
    // What is dropped far from its place takes back its own look.
    for (const Ref<DragEvents>& events : {onHead, onFront}) events->ended.add(kit, &SimpleDragManager::EndDragDress);
    kit->dragObjs = {hat, bib};
    kit->dragObjsCount = 1;
    return kit;
  }

  // The bar over the stove, which the stove and the mixer share: its fill grows from the left.
  void bar(StoveKit& kit) const {
    kit.loader =
        piece(counter, art::kitchen::barTrack, {.name = "loader", .at = kBarFrame, .scale = 0.5F, .hidden = true});
    kit.bar = group(kit.loader, {.name = "bar", .at = {-2 * kBarHalf, 0}});
    piece(kit.bar, art::kitchen::barFill, {.at = {2 * kBarHalf, 0}});
  }

  Obj arrow() const {
    const Obj pointer = group(room.screen, {.name = "arrow", .hidden = true});
    const Obj tip = piece(pointer, art::ui::arrow, {.at = {0, 130}, .scale = 0.85F, .angle = -90});
    animateOnShow(tip, Clip("bob").position(tip, {{0, {0, 150}}, {0.4F, {0, 115}}, {0.8F, {0, 150}}}).looping());
    return pointer;
  }

  template <class Kit>
  void runDrag(Ref<Kit> kit, Obj item, void (Kit::*end)()) const {
    dragItem(item, kit, &StoveKit::BeginDragRunObj, &StoveKit::DragRunObj, end);
  }

  Ref<StoveSetup> stove() const {
    const auto kit = group(room.screen, {.name = "stove"})->add<StoveSetup>();
    kit->hand = room.hand;
    kit->runObj = room.runObj;
    kit->soundIndex = kSizzleSound;
    piece(counter, art::kitchen::stove, {.name = "toyStove", .at = kStove})->show();
    kit->targetObj = place(pictures::pan, "panOnStove", kPanOnStove);
    kit->fryP = group(counter, {.name = "fire", .at = kPanOnStove, .hidden = true});
    for (const float x : {-70.F, 0.F, 70.F}) piece(kit->fryP, art::kitchen::flame, {.at = {x, -44}, .scale = 0.5F});
    // The batter is poured from a jug as the pan lands on the stove, and spreads in it.
    const Obj batter = piece(kit->targetObj, pictures::batter, {.name = "batter", .scale = kInPan});
    const Obj jug = piece(kit->targetObj, pictures::pitcherPouring[0],
                          {.name = "batterJug", .at = {0, -10}, .scale = kJugScale, .hidden = true});
    animateOnShow(kit->targetObj, Clip("pourBatter")
                                      .active(jug, {{0, true}, {kPourTime, false}})
                                      .uniformScale(batter, {{0, 0.1F}, {kPourTime, kInPan}}));
    kit->dragObj = piece(room.screen, pictures::pan, {.name = "pan", .at = kPanStart, .hidden = true});
    runDrag(kit, kit->dragObj, &StoveSetup::EndDrag);
    const Ref<Button> knob = switchButton(room.screen, art::kitchen::stoveKnob, "knob", kKnob);
    knob->onClick.add(kit, &StoveSetup::StoveControl);
    kit->btn = knob->object();
    kit->arrow = arrow();
    bar(*kit);
    return kit;
  }

  Ref<DragControl> blender() const {
    const auto kit = group(room.screen, {.name = "blender"})->add<DragControl>();
    kit->hand = room.hand;
    kit->runObj = room.runObj;
    kit->mixerP = piece(counter, pictures::blender, {.name = "toyBlender", .at = kBlender});
    kit->mixerP->show();
    const Sprite contents[] = {pictures::strawberries, pictures::banana, pictures::milk, pictures::smoothie};
    for (int i = 0; i < 4; ++i) {
      kit->mixerItems.push_back(piece(kit->mixerP, contents[i], {.at = kJar[i] - kBlender, .hidden = i == 3}));
    }
    kit->targetObj = place(pictures::blenderLid, "lidOnJar", kBlenderLid);
    kit->dragObj = piece(room.screen, pictures::blenderLid, {.name = "lid", .at = kLidWaits, .hidden = true});
    runDrag(kit, kit->dragObj, &DragControl::EndDragCap);
    const Ref<Button> power = switchButton(kit->mixerP, art::kitchen::mixerButton[0], "power", kMixerButton - kBlender);
    power->onClick.add(kit, &DragControl::MixerControl);
    kit->btn = power->object();
    kit->arrow = arrow();
    bar(*kit);
    kit->groups = {group(counter, {.name = "before"}),
                   piece(counter, pictures::yum, {.name = "yum", .at = kYum, .hidden = true})};
    return kit;
  }

  // A plate from the pile, for Teddy's place. The plate taken leaves the pile as it was until it is laid.
  Ref<DragControl> plate() const {
    const auto kit = group(room.screen, {.name = "plates"})->add<DragControl>();
    kit->hand = room.hand;
    kit->runObj = piece(room.held, pictures::plate, {.name = "plateCopy", .hidden = true});
    kit->runObj->get<CanvasGroup>()->blocksPointer = false;
    // The pile comes out with the plate to take.
    const Obj pile = group(counter, {.name = "pile", .at = kPlatePile, .hidden = true});
    for (int under = 2; under > 0; --under) {
      piece(pile, pictures::plate, {.at = {0, -12.F * static_cast<float>(under)}})->show();
    }
    kit->targetObj = place(pictures::plate, "plate", kPlate);
    kit->dragObj = piece(room.screen, pictures::plate, {.name = "Plate", .at = kPlatePile, .hidden = true});
    dragItem(kit->dragObj, kit, &StoveKit::BeginDragRunObj, &StoveKit::DragRunObj, &StoveKit::EndDragPlate);
    // The rest of the plates go back in the cupboard once Teddy has his.
    dragEvents(kit->dragObj)->ended.add([pile, laid = kit->targetObj] {
      if (laid->shown()) pile->hide();
    });
    return kit;
  }

  // The blender's jar is lifted off its base and poured into Teddy's glass, and is put back empty.
  Ref<SimpleDragManager> layThePlace(Obj pancakeInPan, Obj blender) const {
    const auto kit = placer("layThePlace");
    kit->endObjs = {place(pictures::pancake, "pancakeOnPlate", kPancakeOnPlate, 0.8F),
                    place(pictures::glass, "glassOnTable", kGlassAt)};
    const Obj glass = piece(kit->object(), pictures::glass, {.name = "1", .at = kGlassWaits, .hidden = true});
    // The smoothie is poured into the glass as it comes: the clear glass above the smoothie shrinks as it fills.
    const Obj clear = piece(glass, pictures::glassEmpty, {.name = "clear"});
    clear->get<Image>()->fillFrom = Image::FillFrom::top;
    const Obj jar = piece(glass, pictures::blenderJarPouring,
                          {.name = "smoothieJar", .at = kIntoGlass, .scale = kJarPours, .hidden = true});
    const Obj lid = counter->find("lidOnJar");
    animateOnShow(glass, Clip("pourSmoothie")
                             .active(jar, {{0, true}, {kGlassFull, false}})
                             .fill(clear, {{0, 1}, {0.2F, 1}, {kGlassFull, 0}})
                             .event(0,
                                    [blender, lid, base = Sprite(pictures::blenderBase)] {
                                      blender->setSprite(base);
                                      lid->hide();
                                    })
                             .event(kSmoothiePour, [kit, glass, blender, lid, whole = Sprite(pictures::blender)] {
                               blender->setSprite(whole);
                               lid->show();
                               ExtensionMethods::EnableDrag(glass, true);
                               kit->StartDrag();
                               // The pancake may already be served while the smoothie poured: the pan stays empty.
                               const Obj served = kit->endObjs[0];
                               if (served->shown()) kit->dragObjs[0]->hide();
                             }));
    kit->dragObjs = {pancakeInPan, glass};
    for (const Obj item : kit->dragObjs) {
      dragItem(item, kit, &SimpleDragManager::BeginDragRunObj, &SimpleDragManager::DragRunObj,
               &SimpleDragManager::EndDrag);
    }
    const Sprite cutlery[] = {pictures::fork, pictures::spoon};
    for (int i = 0; i < 2; ++i) {
      kit->group0EndObjs.push_back(
          piece(counter, cutlery[i],
                {.name = "cutlery", .at = kCutleryPlaces[i], .angle = kCutleryAngle[i], .hidden = true}));
      const Obj item =
          piece(kit->object(), cutlery[i],
                {.name = log::join(i, "-0"), .at = kCutlery[i], .angle = kCutleryAngle[i], .hidden = true});
      dragItem(item, kit, &SimpleDragManager::BeginDragGroup, &SimpleDragManager::Drag,
               &SimpleDragManager::EndDragGroup);
      kit->dragObjs.push_back(item);
    }
    kit->dragObjsCount = kit->dragObjs.count();
    return kit;
  }

  // The berries stay on the counter: each one dots the pancake wherever it is dropped.
  Ref<SimpleDragManager> dotWithBerries() const {
    const auto kit = placer("berries");
    kit->levelMode = SimpleDragManager::kCanMode;
    kit->hitValue = 0.6F;
    for (const Vec2 at : kBlueberries) kit->group0EndObjs.push_back(place(pictures::blueberry, "blueberry", at));
    for (const Vec2 at : kStrawberries) kit->group1EndObjs.push_back(place(pictures::strawberry, "strawberry", at));
    const Sprite berries[] = {pictures::blueberry, pictures::strawberry};
    for (int g = 0; g < 2; ++g) {
      const Obj berry =
          piece(kit->object(), berries[g],
                {.name = log::join("0-", g), .at = kBerriesWait[g], .scale = kBerryWaits, .hidden = true});
      dragItem(berry, kit, &SimpleDragManager::BeginDragGroup, &SimpleDragManager::Drag,
               &SimpleDragManager::EndDragGroup);
      kit->dragObjs.push_back(berry);
    }
    kit->dragObjsCount = 2;
    return kit;
  }

  Ref<MixToolControl> syrup() const {
    const Obj bottle = piece(room.screen, pictures::syrupBottle, {.name = "syrup", .at = kBottleWaits});
    ExtensionMethods::setAlpha(bottle, 0);
    const auto kit = bottle->add<MixToolControl>();
    kit->hand = room.hand;
    kit->dragParent = room.held;
    kit->hitValue = 1.5F;
    kit->fadeTime = 2.5F;
    kit->soundIndex = kPourSound;
    kit->startRotateZ = 40;
    kit->isLastHide = true;
    // It stays inside the bites that Teddy will take from the pancake's edges, and runs under the berries, which stay
    // bright on top of it.
    const Obj poured = place(pictures::syrup, "syrupOnPancake", kSyrupOnPancake, 0.92F);
    const List<Obj> onCounter = counter->children();
    for (int i = 0; i < onCounter.count(); ++i) {
      if (onCounter[i]->name == "pancakeOnPlate") poured->setSiblingIndex(i + 1);
    }
    kit->fadeObjs = {poured};
    kit->animObjs = {place(pictures::syrupPouring, "pouring", kPouring)};
    dragTool(bottle, kit, &MixToolControl::BeginDrag, &MixToolControl::onDrag, &MixToolControl::EndDrag);
    return kit;
  }
};

}  // namespace

void buildPlayKitchen() {
  Kitchen kitchen{.room = kitRoom({.backdrop = pictures::room, .next = "playroom/bath-time"})};
  // Teddy sits on his chair behind the table, and what is put on the table stands in front of him.
  piece(kitchen.room.screen, pictures::chair, {.name = "chair", .at = kChair});
  const auto toTable = kitchen.comeToTable();
  piece(kitchen.room.screen, pictures::table, {.name = "table", .at = kTable});
  kitchen.counter = group(kitchen.room.screen, {.name = "counter"});

  const auto dress = kitchen.dressUp();
  toTable->OnComplete.add(dress, &SimpleDragManager::StartDrag);
  const auto stove = kitchen.stove();
  dress->OnComplete.add(stove, &StoveSetup::EnableDragObj);
  dress->OnComplete.add([pan = stove->dragObj] { riseIn(pan); });
  const auto blender = kitchen.blender();
  const Obj batter = stove->targetObj->find("batter");
  const Obj pancakeInPan = piece(stove->targetObj, pictures::pancake, {.name = "0", .scale = kInPan, .hidden = true});
  stove->Steps.resize(1);
  stove->Steps[0].add(hiding(batter));
  stove->Steps[0].add(showing(pancakeInPan));
  stove->Steps[0].add(blender, &DragControl::EnableDragObj);
  stove->Steps[0].add([lid = blender->dragObj] { riseIn(lid); });

  const auto plate = kitchen.plate();
  blender->Steps.resize(1);
  blender->Steps[0].add(plate, &DragControl::EnableDragObj);
  const Obj pile = kitchen.counter->find("pile");
  blender->Steps[0].add(showing(pile));
  blender->Steps[0].add([pile, taken = plate->dragObj] {
    riseIn(pile);
    riseIn(taken);
  });
  const auto lay = kitchen.layThePlace(pancakeInPan, blender->mixerP);
  // Once the plate is on the table, the smoothie is poured from the blender into Teddy's glass, and then the place is
  // laid.
  const Obj glass = lay->dragObjs[1];
  dragEvents(plate->dragObj)->ended.add([lay, glass, laid = plate->targetObj, blended = blender->mixerItems[3]] {
    if (!laid->shown()) return;
    ExtensionMethods::EnableDrag(glass, false);
    lay->object()->show();
    glass->show();
    blended->hide();
  });
  const auto berries = kitchen.dotWithBerries();
  lay->OnComplete.add(berries, &SimpleDragManager::StartDrag);
  const auto syrup = kitchen.syrup();
  berries->OnComplete.add(syrup, &MixToolControl::StartTool);
  // The berries go back in the fridge once the pancake is dotted.
  for (const Obj berry : berries->dragObjs) berries->OnComplete.add(hiding(berry));
  const play_kitchen::Meal meal =
      play_kitchen::feedTeddy({&kitchen.room, kitchen.counter, kitchen.teddy, kTeddySeat, kTeddyScale, kGlassAt});
  syrup->OnComplete.add(meal.first, &SimpleDragManager::StartDrag);
  meal.last->OnComplete.add(blender, &DragControl::ShowFinalGroup);
  meal.last->OnComplete.add(showing(kitchen.room.confetti));
  blender->nextBtn = kitchen.room.nextBtn;
  blender->moreBtn = kitchen.room.moreBtn;
  // The finish card stands below the stove, clear of its feet.
  placeFinish(kitchen.room, {430, -172});
}

}  // namespace scenes
