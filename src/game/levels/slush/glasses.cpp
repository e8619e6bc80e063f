// The small bowls go into the machine, a glass is chosen, and the slush-glass stage fills it from the taps.
#include "game/levels/slush/slush.h"
#include "game/stages/slush_glass.h"

namespace game {
namespace {

constexpr std::string_view kGlassHint = "handIndiPop4";
constexpr std::string_view kSecondGlassHint = "handIndiPop2";
constexpr int kGlassInHandOrder = 80;

// The rows of one machine's four taps.
template <class Stage>
void addTapRules(TouchRules& rules, level1& level, const char* tag, const List<Obj>& taps, std::string_view hint) {
  rules.pin(tagged(tag));
  // The rule is added while the level is being constructed, so the level is captured by reference
  // and its fields are read only when a tap is pressed.
  rules.onPress(tagged(tag), [&level](Obj pressed) {
    level.handIndi->hide();
    Stage::instance->pressTap(pressed->name);
    spin(pressed, true);
  });
  // taps is captured by reference as well, so the list is read as it stands at the release. It
  // needs at least kColours entries by then.
  rules.onRelease(tagged(tag), [&level, &taps, hint] {
    Stage::instance->StopFilling();
    // All four taps are put back, not just the pressed one, so the release needn't know which tap
    // was held.
    for (int i = 0; i < level1::kColours; ++i) {
      spin(taps[i], false);
      taps[i]->setAngle(0);
    }
    level.playHand(hint);
  });
}

}  // namespace

void level1::addGlassRules() {
  tanks.addRows(rules_, tagged(kSmallBowlTag), tagged(kTargetTag),
                [this](Obj small, Obj target) { mixturePourInIcereamBowl(small, target); });

  rules_.onPress(tagged(kGlassTag), [this](Obj glass) {
    // The glass's number must be its index in waffles, because the release looks it up there
    // through itemCount.
    itemCount = glass->number();
    playHand(kGlassHint);
    pulse(glass, false);
    // The draw order is saved before it is raised to 80; the other way round, the release would
    // restore 80 and the glass would stay in front.
    glass->get<level1DragTool>()->itemOrder = glass->order();
    glass->setOrder(kGlassInHandOrder);
  });
  rules_.onRelease(tagged(kGlassTag), [this](Obj glass) {
    handIndi->hide();
    pulse(waffles[itemCount], false);
    glass->setOrder(glass->get<level1DragTool>()->itemOrder);
    pulse(glass, true);
    wafflesBlinkFun();
  });
  rules_.onBegin(
      tagged(kGlassTag), tagged(kTargetTag),
      [this](Obj glass, Obj place) {
        itemDropCount = place->number();  // on a place without a number the hand stays
        handIndi->hide();
        wafflesPlaceFun(glass);
      },
      TouchRules::Hand::kept);

  addTapRules<decoManager3>(rules_, *this, kTapTag, tap, kGlassHint);
  addTapRules<DecoManager>(rules_, *this, kSecondTapTag, tap2, kSecondGlassHint);
}

Routine level1::hanger3Come() {
  co_await seconds(0.5F);
  slide(hanger3, {2.16F, 3.13F});
  resize(hanger3, {1.1F, 1.3F});
  co_await seconds(0.5F);
  // The counter is also the index of the next bowl, so it has to stay within 0 to 3: a 4 is turned
  // back into 3, and the last bowl is offered.
  if (jarCounter == kColours) --jarCounter;
  isMiXDone = true;
  offer(creamBowl[jarCounter]);
  icecreamPutInMachine->play();
}

// Pours the small bowl whose turn it is into the machine. jarCounter picks the same entry from
// creamBowl, mixIcecream and creamBowlPos, so the three lists must share one order. When fill
// returns false nothing advances, and the same bowl keeps its turn.
void level1::mixturePourInIcereamBowl(Obj objB, Obj objBowl) {
  if (!fill({.tool = creamBowl[jarCounter],
             .target = objBowl,
             .sound = waterSound,
             .stream = streamOf(objB, kSmallBowlStream),
             .rate = 0.01F,
             .fadesIn = {mixIcecream[jarCounter]},
             .rest = creamBowlPos[jarCounter]})) {
    return;
  }
  objB->setScale({0.8F, 0.8F, 1});
  // After the first bowl the counter goes from 0 to 1, and hanger3Come offers creamBowl[1]. After
  // the fourth it goes from 3 to 4, which is not below kColours, so the machine's bowls are
  // disarmed and mixDone takes over.
  if (++jarCounter < kColours) {
    start(hanger3Come());
  } else {
    armAll(icecreamBowls, false);
    start(mixDone());
  }
}

Routine level1::mixDone() {
  co_await seconds(1);
  slide(hanger3, decoManager3::kHangerPlace);
  resize(hanger3, {1.26F, 1.49F});
  co_await seconds(0.5F);
  slideSmallBowls(-11.2F);
  isMiXDone = false;
  co_await seconds(0.5F);
  start(wafferCome());
}

Routine level1::wafferCome() {
  co_await seconds(0.5F);
  gridWaffles->show();
  slide(gridWaffles, gridWafferPos->position());
  co_await seconds(0.1F);
  wafflesBlinkFun();
}

// Offers every glass again, both when the grid arrives and after each release. Each glass is
// paired with the place of the same index, so wafflesShadow must be at least as long as waffles.
Routine level1::wafflesBlink() {
  co_await seconds(0.1F);
  for (int i = 0; i < waffles.count(); ++i) {
    waffles[i]->show();
    waffles[i]->enable<Graphic>();
    offer(waffles[i]);
    arm(wafflesShadow[i]);
    // The place is armed and shown with its Graphic off, so it can take a glass without being
    // drawn.
    wafflesShadow[i]->disable<Graphic>();
    wafflesShadow[i]->show();
  }
  // This runs after the wait, so the release has already used itemCount to find its glass.
  itemCount = itemDropCount = 0;
}

void level1::wafflesPlaceFun(Obj obj) {
  decoManager3::instance->ChangeGlass(obj);
}

void level1::slushDone() {
  handIndi->hide();
  // CurrentGlass is set before the decorating starts, because the decoration's dish link and the
  // meal both read it.
  CurrentGlass = decoManager3::instance->CurrentGlass;
  resize(hanger3, {1.26F, 31.49F});  // the stretch lifts the machine out of view
  slideInWorld(CurrentGlass, kPlaces.fullGlass, 1);
  tween::scaleTo(CurrentGlass, {0.82F, 0.82F, 1}, 1);
  celebrate();
  itemDropCount = 0;
  start(decoration.decGridCome());
}

Routine level1::juiceMachineCome() {
  co_await seconds(1);
  slide(hanger4, kPlaces.secondMachine);
  resize(hanger4, {0.7F, 0.7F});
  co_await seconds(0.5F);
  DecoManager::instance->GridTickClick();
  // The taps are armed half a second after the machine starts to slide in, together with the hand
  // that points them out.
  armAll(tap2);
  playHand(kSecondGlassHint);
}

void level1::slushDone2() {
  handIndi->hide();
  CurrentGlass2 = DecoManager::instance->CurrentGlass;
  slide(hanger4, {3.97F, 20.75F});
  slideInWorld(CurrentGlass2, kPlaces.secondGlass, 1);
  resize(CurrentGlass2, {0.8F, 0.8F});
  celebrate();
  itemDropCount = 0;
  CurrentGlass2->setAngle(157);
  CurrentGlass2->disable<Graphic>();
  CurrentGlass2->child(0)->show();

  // Without a first glass, this is the one to decorate.
  CurrentGlass2->child(kScopeChild)->setActive(!CurrentGlass);
  // Either way CurrentGlass is set before decGridCome starts. With a first glass it stays the dish
  // to decorate and eat; otherwise the second glass takes over that role.
  if (CurrentGlass) {
    slideInWorld(CurrentGlass, kPlaces.fullGlass, 1);
  } else {
    CurrentGlass = CurrentGlass2;
  }
  start(decoration.decGridCome());
}

}  // namespace game
