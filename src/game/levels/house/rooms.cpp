/*
 * Turns touches into progress for three room stages and plays the timed steps between them. Each
 * addRules ties presses and contacts to a method, and the routines wait, move things and hand over
 * through level_.start. The stages share the level's hint hand, fill bar and counters, so a stage
 * that borrows one has to leave it fit for the next. The chair also leans on the door: its clips
 * play on the door's zoomInDoor, and its brush is pressed and released through the door's rules.
 */
#include "game/levels/house/rooms.h"

#include "game/levels/house/house.h"

namespace game {
namespace {

// World units to the right of gridPos1 where the colour grid goes when it leaves: from x = 3 it
// would slide to x = 13.
constexpr float kAside = 10;

}  // namespace

// The aquarium, and the third set.

Aquarium::Aquarium(level2k& level)
    : third(level, {.items = 0,
                    .tag = "itemPic",
                    .liftedOrder = kSpongeOrder,
                    .offerWait = 1,
                    .showsItems = true,
                    .places = false}),
      level_(level) {}

void Aquarium::addRules(TouchRules& rules) {
  third.addRules(rules);
  rules.onPress(named("sponge"), [this](Obj held) {
    level_.playHand("handIndiAqu");
    pulse(held, false);
    // The dust is armed on press and disarmed on release, so rubbing goes with holding the sponge.
    arm(dustAq);
    held->setOrder(kSpongeOrder);
  });
  rules.onRelease(named("sponge"), [this](Obj held) {
    level_.handIndi->hide();
    pulse(held, true);
    disarm(dustAq);
  });
  rules.onStay(named("sponge"), named("dustAqu"), [this] { spongeRub(); });

  // A shower for a mirror, which no step brings in: held, it grows and rinses; nothing counts it.
  rules.onPress(named("shower"), [this](Obj held) {
    level_.playHand("handIndiMirror");
    pulse(held, false);
    arm(dustMirror);
    held->setScale(kShowerHeld);
    // Moves the shower to the last place among its siblings; with 4 children that is index 3.
    held->setSiblingIndex(held->parent()->childCount() - 1);
  });
  rules.onRelease(named("shower"), [this](Obj held) {
    level_.handIndi->hide();
    pulse(held, true);
    disarm(dustMirror);
    held->setScale(kShowerRest);
  });
  rules.onStay(named("shower"), named("dustMirror"), [] {});
}

// The room's small aquarium is hidden as the zoom begins, not after it. With the wait inside
// spongeCome, the sponge appears about three seconds after this starts.
Routine Aquarium::AqCome() {
  co_await seconds(1);
  tween::moveTo(zoomInAq, {.position = kView, .time = 0.4F, .ease = Ease::easeInCubic});
  aqBack->hide();
  co_await seconds(1);
  level_.start(spongeCome());
}

Routine Aquarium::spongeCome() {
  co_await seconds(1);
  sponge->show();
  offer(sponge);
}

// Runs while the sponge stays on the dust, and goes past the return once fill reports the work
// done.
void Aquarium::spongeRub() {
  const bool done = level_.fill({.tool = sponge,
                                 .target = dustAq,
                                 .sound = level_.rubSound,
                                 .stream = mirrorParticle,
                                 .rate = kRate,
                                 .fadesOut = {dustAq}});
  if (!done) return;
  dustAqback->hide();
  // kSpongeRest is given in the canvas, so this move is local, while the zoom to kView is in the
  // world.
  tween::moveTo(sponge, {.position = kSpongeRest, .time = 0.4F, .ease = Ease::easeInCubic, .local = true});
  level_.CoinMove();
}

// The door.

void DoorPainting::addRules(TouchRules& rules) {
  // The chair's brush has the same name, and the same rows.
  rules.onPress(named("brush"), [this](Obj held) {
    level_.pointAt(upperColor, 0.3F, 0);
    // Works on the held brush rather than brush1, since either brush may be in hand. Both
    // therefore need a first child to arm.
    arm(held->child(0));
    pulse(held, false);
  });
  rules.onRelease(named("brush"), [this](Obj held) {
    level_.handIndi->hide();
    disarm(held->child(0));
    pulse(held, true);
  });
  // A contact counts as it begins, not while it lasts, so each touch of a spot is one step of
  // progress.
  rules.onBegin(named("brushCollider"), tagged(kSpotTag), [this](Obj, Obj spot) { colorRubbing1(spot); });
}

Routine DoorPainting::zoomInDoorCome() {
  co_await seconds(0.1F);
  level_.fridge.zoomInFridge->hide();
  zoomInDoor->show();
  // At 0.01 seconds this is a cut rather than a glide; the wait after it lets the door be seen
  // before the colours slide in.
  tween::moveTo(zoomInDoor, {.position = kView, .time = 0.01F, .ease = Ease::easeInCubic});
  co_await seconds(0.9F);
  slideInWorld(gridColor, gridPos1->position(), 0.4F);
}

void DoorPainting::PiantBoxClick() {
  // The button's number is used directly as an index into doorColorSprites, so the buttons'
  // numbers and the list must keep the same order.
  colorCount = pointer().selection->number();
  for (const Obj spot : colorMask1) {
    spot->show();
    // Mask off and circle on means unpainted; colorRubbing1 swaps the two. Choosing a colour puts
    // every spot back to unpainted, which is why maskCounter returns to 0 below.
    spot->disable<SpriteMask>();
    spot->enable<CircleShape>();
  }
  upperColor->show();
  upperColor->setSprite(doorColorSprites[colorCount]);
  offer(brush1);
  tween::moveTo(brush1, {.position = kBrushRest, .time = 0.1F, .ease = Ease::easeInCubic, .local = true});
  maskCounter = 0;
}

// Counts one painted spot and ends the stage at the last but one. With 20 spots each adds 0.05 to
// the bar, and the 19th goes on to the ending with 0.95 added in all.
void DoorPainting::colorRubbing1(Obj spot) {
  ++maskCounter;
  level_.rubSound->keepPlaying();
  spot->enable<SpriteMask>();
  // Without its circle a painted spot can't be touched and counted again.
  spot->disable<CircleShape>();
  level_.handIndi->hide();
  const int spots = colorMask1.count();
  level_.fillValue += 1.0F / static_cast<float>(spots);
  level_.showBar(level_.fillValue);
  // The door is done a spot early: the new paint covers the last one.
  if (maskCounter < spots - 1) return;

  disarm(brush1);
  disarm(brush1->child(0));
  freeze(brush1);
  // Covers the spot that was never reached too, so its circle can't bring this ending round a
  // second time.
  for (const Obj each : colorMask1) {
    each->disable<SpriteMask>();
    each->disable<CircleShape>();
    each->hide();
  }
  paintCrack->hide();
  dustFridgeBack->hide();
  lowerColor->show();
  // Copies the picture from upperColor, so the door keeps just the paint that was being uncovered
  // when that layer is hidden.
  lowerColor->setSprite(upperColor->sprite());
  upperColor->hide();
  tween::moveTo(brush1, {.position = kBrushGone, .time = 0.5F, .ease = Ease::easeInCubic, .local = true});
  level_.clearBar();
  level_.burst();
  level_.CoinMove();
  level_.completion->play();
  level_.rubSound->stop();
  tickBtn2->show();
}

// The tick acts once, and takes the door and its colours away before the fridge's close leads to the table.
void DoorPainting::TickPaointPress() {
  if (!takeOnce(tickBtn2)) return;
  slideInWorld(gridColor, gridPos1->position() + Vec3{kAside, 0}, 0.4F);
  zoomInDoor->hide();
  level_.start(level_.fridge.colorDone());
}

// The chair.

void ChairRepair::addRules(TouchRules& rules) {
  rules.onPress(named("hammer"), [this](Obj held) {
    level_.pointAt(shadowNail[level_.itemDropCount], kHandOverNail.y, kHammerHandAngle);
    // Set after pointAt so that this place stays: 0.1 across and 0.5 up from the nail.
    level_.handIndi->setPosition(shadowNail[level_.itemDropCount]->position() + kHandOverNail);
    pulse(held, false);
    arm(shadowNail[level_.itemDropCount]);
    held->setOrder(kHammerOrder);
  });
  // The hand stays over the nail.
  rules.onRelease(named("hammer"), [this](Obj held) {
    pulse(held, true);
    disarm(shadowNail[level_.itemDropCount]);
  });
  // itemDropCount is the index of the nail being worked on, so the hand, the armed nail and the
  // clip in hammerMove all follow that one counter.
  rules.onBegin(named("hammer"), tagged("Finish"), [this] { level_.start(hammerMove()); });
  rules.onStay(named("brush"), named("crack"), [this] { brushRub(); });
}

Routine ChairRepair::hammerCome() {
  co_await seconds(1);
  offer(hammer);
}

void ChairRepair::hammerMoveFun() {
  level_.start(hammerMove());
}

// Drives in one nail. Nail 0 plays "hammerMove1" and raises the count to 1, which brings the
// hammer back; nail 1 plays "hammerMove3" and raises it to 2, which is kNails, so the crack and
// the brush follow.
Routine ChairRepair::hammerMove() {
  // Disarmed before the first wait, so the same touch can't strike twice. The count rises only
  // after the clip, so letting go meanwhile still disarms this nail.
  disarm(shadowNail[level_.itemDropCount]);
  disarm(hammer);
  freeze(hammer);
  level_.door.zoomInDoor->get<Animation>()->play(level_.itemDropCount == 0 ? "hammerMove1" : "hammerMove3");
  hammerSound->play();
  co_await seconds(1.9F);
  if (++level_.itemDropCount != kNails) {
    level_.start(hammerCome());
    co_return;
  }
  crack->show();
  tween::moveTo(hammer, {.position = kHammerGone, .time = 0.5F, .ease = Ease::easeInCubic, .local = true});
  level_.celebrate();
  level_.itemCount = 0;
  // Left at 2, the shared count would index past the last nail. No wait lies between raising it
  // and this reset, so no touch rule sees the 2.
  level_.itemDropCount = 0;
  level_.CoinMove();
  level_.start(brushCome());
}

Routine ChairRepair::brushCome() {
  co_await seconds(0.2F);
  tween::moveTo(brush, {.position = kBrushRest, .time = 0.4F, .ease = Ease::easeInCubic, .local = true});
  offer(brush);
}

void ChairRepair::brushRub() {
  const bool done =
      level_.fill({.tool = brush, .target = crack, .sound = level_.rubSound, .rate = kRate, .fadesOut = {crack}});
  if (!done) return;
  dustFridgeBack->hide();
  // The press armed the brush's first child, not the brush, so that is what has to be disarmed.
  disarm(brush->child(0));
  tween::moveTo(brush, {.position = kBrushGone, .time = 0.4F, .ease = Ease::easeInCubic, .local = true});
  level_.CoinMove();
  level_.start(chairDone());
}

Routine ChairRepair::chairDone() {
  brush->hide();
  level_.door.zoomInDoor->get<Animation>()->play("chairDone");
  co_await seconds(1);
  fridgeBack->show();
  level_.celebrate();
  co_await seconds(1);
}

}  // namespace game
