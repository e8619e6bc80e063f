// The play kitchen. Teddy comes to the table and puts on his chef's hat and bib; the child fries him a pancake on the
// toy stove and blends a strawberry smoothie, takes a plate from the pile and lays his place, dots the pancake with
// berries, pours syrup on it, and feeds it to him in three bites.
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
constexpr Vec2 kMouth{-558, 16};
// Things waiting on the counter stand on its top, clear of the stove: each its own place, its foot at the top's middle.
constexpr float kCounterTop = -14;
constexpr Vec2 kHatWaits{60, kCounterTop + 60};
constexpr Vec2 kBibWaits{40, kCounterTop + 90};
constexpr Vec2 kLidWaits{60, kCounterTop + 30};
constexpr Vec2 kGlassWaits{170, kCounterTop + 90};
constexpr Vec2 kBottleWaits{60, kCounterTop + 100};
constexpr Vec2 kBerriesWait[] = {{20, kCounterTop + 30}, {120, kCounterTop + 40}};
constexpr Vec2 kStove{420, 200};
constexpr Vec2 kPanOnStove{420, 236};
constexpr Vec2 kPanStart{40, 36};
constexpr Vec2 kKnob{420, 84};       // on the cooker's front
constexpr Vec2 kBarFrame{420, 180};  // on the stove's back, under the pan
constexpr float kBarHalf = 160;
constexpr Vec2 kBlender{760, 74};
constexpr Vec2 kBlenderLid{760, 372};
constexpr Vec2 kMixerButton{760, 30};
constexpr Vec2 kJar[] = {{760, 150}, {760, 200}, {760, 240}, {760, 245}};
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
constexpr Vec2 kBite{-250, -250};
constexpr Vec2 kBiteMark{-400, -146};      // at the pancake's edge, past the syrup
constexpr Vec2 kBiteMarkLeft{-560, -146};  // at its other edge
constexpr int kBites = 3;
constexpr Vec2 kYum{-380, 250};
constexpr float kTeddyScale = 0.6F;
constexpr float kInPan = 0.55F;  // the pancake and its batter, in the pan
constexpr float kPourTime = 1.2F;
constexpr float kJugScale = 0.55F;  // kept clear of the shelf's top and the screen's
constexpr Vec2 kIntoGlass{0, 60};   // where the smoothie lands, in the glass's px

// A berry that dots the pancake, wherever the child dropped it.
bool isBerry(Obj thing) {
  const auto image = thing->get<Image>();
  return image && image->sprite &&
         (image->sprite->name == pictures::blueberry.name || image->sprite->name == pictures::strawberry.name);
}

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

  Ref<SimpleDragManager> layThePlace(Obj pancakeInPan) const {
    const auto kit = placer("layThePlace");
    kit->endObjs = {place(pictures::pancake, "pancakeOnPlate", kPancakeOnPlate, 0.8F),
                    place(pictures::glass, "glassOnTable", kGlassAt)};
    const Obj glass = piece(kit->object(), pictures::glass, {.name = "1", .at = kGlassWaits, .hidden = true});
    // The smoothie is poured into the glass as it comes: the clear glass above the smoothie shrinks as it fills.
    const Obj clear = piece(glass, pictures::glassEmpty, {.name = "clear"});
    clear->get<Image>()->fillFrom = Image::FillFrom::top;
    const Obj jug = piece(glass, pictures::pitcherPouring[1],
                          {.name = "smoothieJug", .at = kIntoGlass, .scale = kJugScale, .hidden = true});
    animateOnShow(
        glass, Clip("pourSmoothie").active(jug, {{0, true}, {kPourTime, false}}).fill(clear, {{0, 1}, {kPourTime, 0}}));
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
          piece(kit->object(), berries[g], {.name = log::join("0-", g), .at = kBerriesWait[g], .hidden = true});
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
    kit->fadeObjs = {place(pictures::syrup, "syrupOnPancake", kSyrupOnPancake)};
    kit->animObjs = {place(pictures::syrupPouring, "pouring", kPouring)};
    dragTool(bottle, kit, &MixToolControl::BeginDrag, &MixToolControl::onDrag, &MixToolControl::EndDrag);
    return kit;
  }

  // Teddy eats his pancake in three bites, fed one after the other: the first and the second leave their marks at
  // the pancake's edges, and the last leaves only crumbs and syrup on his plate.
  std::array<Ref<SimpleDragManager>, kBites> feed() const {
    std::array<Ref<SimpleDragManager>, kBites> bites;
    const Obj mouth = mark(teddy, "mouth", (kMouth - kTeddySeat) * (1 / kTeddyScale));
    const Obj eaten = piece(room.held, {}, {.name = "eaten", .hidden = true});
    for (int i = 0; i < kBites; ++i) {
      const auto kit = placer(i == 0 ? std::string("feed") : log::join("feed", i + 1));
      kit->hitValue = 1.5F;
      kit->mouth = mouth;
      kit->animFood = eaten;
      const Obj bite = piece(kit->object(), pictures::bite, {.name = "0", .at = kBite, .hidden = true});
      dragItem(bite, kit, &SimpleDragManager::BeginDrag, &SimpleDragManager::Drag, &SimpleDragManager::EndDragFeed);
      kit->dragObjs = {bite};
      kit->dragObjsCount = 1;
      kit->curFoodId = 0;
      if (i > 0) bites[i - 1]->OnComplete.add(kit, &SimpleDragManager::StartDrag);
      bites[i] = kit;
    }
    bites[0]->OnComplete.add(showing(place(pictures::biteMark, "bitten", kBiteMark)));
    bites[1]->OnComplete.add(showing(place(pictures::biteMarkLeft, "bitten", kBiteMarkLeft)));
    // The blueberry at that edge went with the second bite.
    bites[1]->OnComplete.add([counter = counter] {
      for (const Obj thing : counter->children()) {
        if (isBerry(thing) && thing->localPosition().x < kBiteMarkLeft.x + 30) thing->hide();
      }
    });
    const Obj crumbs = place(pictures::crumbs, "crumbs", kPancakeOnPlate);
    bites[2]->OnComplete.add([counter = counter, crumbs] {
      for (const Obj thing : counter->children()) {
        if (isBerry(thing) || thing->name == "pancakeOnPlate" || thing->name == "syrupOnPancake" ||
            thing->name == "bitten") {
          thing->hide();
        }
      }
      crumbs->show();
    });
    return bites;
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
  const auto lay = kitchen.layThePlace(pancakeInPan);
  // The place is laid once the plate is on the table.
  // The smoothie has gone from the blender into Teddy's glass by the time the glass comes.
  dragEvents(plate->dragObj)->ended.add([lay, laid = plate->targetObj, blended = blender->mixerItems[3]] {
    if (!laid->shown()) return;
    lay->StartDrag();
    blended->hide();
  });
  const auto berries = kitchen.dotWithBerries();
  lay->OnComplete.add(berries, &SimpleDragManager::StartDrag);
  const auto syrup = kitchen.syrup();
  berries->OnComplete.add(syrup, &MixToolControl::StartTool);
  // The berries go back in the fridge once the pancake is dotted.
  for (const Obj berry : berries->dragObjs) berries->OnComplete.add(hiding(berry));
  const auto bites = kitchen.feed();
  syrup->OnComplete.add(bites.front(), &SimpleDragManager::StartDrag);
  bites.back()->OnComplete.add(blender, &DragControl::ShowFinalGroup);
  bites.back()->OnComplete.add(showing(kitchen.room.confetti));
  blender->nextBtn = kitchen.room.nextBtn;
  blender->moreBtn = kitchen.room.moreBtn;
}

}  // namespace scenes
