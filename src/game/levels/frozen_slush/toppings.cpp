// Three spoonfuls of crushed ice go into the glass, a stick is chosen, and stamps go on the stick.
#include "game/levels/frozen_slush/frozen_slush.h"

#include <cmath>

#include "game/frame/sound_bank.h"

namespace game {
namespace {

constexpr int kSpoonInHandOrder = 210;
constexpr int kSpoonOrder = 30;
constexpr float kIceGrowth = 0.15F;
constexpr int kStampOrder = 220;

}  // namespace

void Toppings::addRules() {
  level_.rules().onPress(named("spoonIce"), [this](Obj item) {
    level_.pointAt(level_.CurrentGlass, 1.5F, 0);
    pulse(item, false);
    arm(level_.CurrentGlass);
    item->get<level5DragTool>()->itemOrder = item->order();
    item->setOrder(kSpoonInHandOrder);
  });
  level_.rules().onRelease(named("spoonIce"), [this](Obj item) {
    level_.handIndi->hide();
    pulse(spoonIce, true);
    level5::restoreOrder(item);
  });
  level_.rules().onBegin(named("spoonIce"), tagged(level5::kGlassTag), [this] { iceDropFun(); });

  level_.rules().onPress(tagged(level5::kStickTag), [this](Obj stick) {
    level_.itemCount = stick->number();
    level_.pointAt(level_.CurrentGlass, 1.8F, 0);
    pulse(sticks[level_.itemCount], false);
    level5::raise(stick);
  });
  level_.rules().onRelease(tagged(level5::kStickTag), [this](Obj stick) {
    level_.itemCount = stick->number();
    level_.handIndi->hide();
    pulse(sticks[level_.itemCount], true);
    level5::restoreOrder(stick);
    sticksBlinkFun();
  });
  level_.rules().onBegin(tagged(level5::kStickTag), tagged(level5::kGlassTag),
                         [this](Obj stick, Obj) { stickPlaceFun(stick); });

  level_.rules().onPress(tagged(level5::kStampTag), [this](Obj button) {
    decCount = button->number();
    SelectIngredient();
  });
  level_.rules().onPress(named("scope"), [this] {
    log::debug("scopeAdOnClick");
    SpawnIng(pointer().position());
  });
}

Routine Toppings::iceCome() {
  spoonIce->child(level_.itemDropCount)->show();
  slide(level_.bowlIce2, kToppingPlaces.iceBowl, 0.7F);
  // The first time, the bowl slides in along the counter, and the spoon rests in it once it has come.
  co_await seconds(level_.itemDropCount == 0 ? 0.75F : 0.5F);
  offer(spoonIce);
}

Routine Toppings::iceDrop() {
  disarm(level_.CurrentGlass);
  disarm(spoonIce);
  freeze(spoonIce);
  // The spoon tips over the glass's mouth as it comes to it, and its ice drops into the glass straight away, so that
  // it never hangs over the glass still full; empty, it goes back to the bowl, righting itself on the way.
  constexpr float kTips = 0.25F;
  slide(spoonIce, {6.94F, 3}, kTips);
  tween::rotateTo(spoonIce, {.rotation = Vec3{0, 0, 45}, .time = kTips});
  level_.dragSound->play();
  const Obj lump = spoonIce->child(level_.itemDropCount);
  // Down out of the spoon's bowl, in the tipped spoon's own units, onto the glass's mouth.
  constexpr Vec3 kIntoTheGlass{-1.42F, 0.11F};
  slide(lump, kIntoTheGlass, kTips);
  co_await seconds(kTips);
  lump->hide();
  const Obj ice = level_.CurrentGlass->child(level5::kIceLayer);
  ice->setScale(ice->scale() + Vec3::all(kIceGrowth));
  co_await seconds(0.2F);
  slide(spoonIce, kToppingPlaces.scoop, 0.7F);
  tween::rotateTo(spoonIce, {.rotation = Vec3{}, .time = 0.7F});
  co_await seconds(0.7F);
  spoonIce->setOrder(kSpoonOrder);
  spoonIce->setAngle(0);
  if (++level_.itemDropCount == level5::kLumps) {
    // The bowl goes with the scoop resting in it, rather than leave it hanging over the counter.
    constexpr Vec3 kBowlGone{-3.48F, -11.22F};
    slide(spoonIce, spoonIce->localPosition() + (kBowlGone - level_.bowlIce2->localPosition()), 0.7F);
    slide(level_.bowlIce2, kBowlGone, 0.7F);
    level_.start(sticksCome());
  } else {
    level_.start(iceCome());
  }
}

Routine Toppings::sticksCome() {
  co_await seconds(0.5F);
  slide(gridStick, level_.gridPos2->position() + Vec3{0.7F, 0.4F});
  gridStick->show();
  sticksBlinkFun();
}

Routine Toppings::sticksBlink() {
  co_await seconds(0.1F);
  showAndOffer(sticks);
  arm(level_.CurrentGlass);
  level_.itemCount = level_.itemDropCount = 0;
}

// The stick is the one that touched, even if another was picked up since.
Routine Toppings::stickPlace(int stick) {
  disarm(level_.CurrentGlass);
  sticks[stick]->disable<Graphic>();
  disarm(sticks[stick]);
  const Obj picture = level_.CurrentGlass->child(level5::kStickPicture);
  if (picture->shown() && picture->sprite() != stickSprite[stick]) returnToTray(picture);
  picture->show();
  picture->setSprite(stickSprite[stick]);
  co_await seconds(0.5F);
  level_.itemDropSound2->play();
  co_await seconds(0.5F);
  level_.tapCount = level_.itemDropCount;
  if (!stickChosen_) tickBtn6->show();
}

// A stick changed for another is seen going back from the glass to its own tile in the tray, so the child sees the
// swap rather than the first stick vanishing.
void Toppings::returnToTray(Obj picture) const {
  int tile = -1;
  for (int i = 0; i < std::ssize(stickSprite); ++i) {
    if (stickSprite[i] == picture->sprite()) tile = i;
  }
  if (tile < 0 || tile >= sticks.count()) return;
  const Obj going = picture->clone();
  going->setParent(picture->parent());
  going->setLocalPosition(picture->localPosition());
  going->setScale(picture->scale());
  going->setRotation(picture->rotation());
  // Its tile stands empty until it is back, so that it is seen going home rather than a second one waiting there.
  const Ref<Graphic> home = sticks[tile]->get<Graphic>();
  const float shown = home->color.a;
  home->color.a = 0;
  tween::moveTo(going, {.position = sticks[tile]->position(),
                        .time = 0.45F,
                        .ease = Ease::easeInOutCubic,
                        .onComplete = [going, home, shown] {
                          home->color.a = shown;
                          going->destroy();
                        }});
  tween::scaleTo(going, {.scale = picture->scale() * 0.6F, .time = 0.45F, .ease = Ease::easeInOutCubic});
}

void Toppings::tick6Press() {
  if (!takeOnce(tickBtn6)) return;
  stickChosen_ = true;
  level_.stop(&Toppings::sticksBlink);
  for (const Obj stick : sticks) retire(stick);
  tickBtn6->setLocalPosition({0, -3000});
  disarm(level_.CurrentGlass);
  gridStick->hide();
  level_.handIndi->hide();
  tween::moveTo(hangerDec,
                {.position = kToppingPlaces.stampsIn, .time = 0.5F, .ease = Ease::easeOutCubic, .local = true});
  level_.decoration.scope = level_.CurrentGlass->child(level5::kStickPicture);
}

void Toppings::SelectIngredient() {
  if (stampsDone_) return;
  level_.burst();
  level_.decoration.chooseStamp(decCount, level_.decoration.scope, 1);
}

// A stamp tapped onto one already there goes next to it along the stick, up or down, whichever is nearer and still on
// the stick, so that two stamps never pile up into one blob.
Vec3 Toppings::freeSpotOnStick(Vec3 at) const {
  constexpr float kApart = 0.62F;  // world units between the middles of two stamps side by side
  const Obj stick = level_.decoration.scope;
  const Affine& toWorld = stick->toWorld();
  if (toWorld.isFlat()) return at;
  const Vec2 up = toWorld.yAxis * (kApart / toWorld.yAxis.length());
  const auto taken = [&](Vec2 spot) {
    for (const Obj& stamp : stick->children()) {
      if (stamp->shown() && (stamp->position().xy() - spot).length() < kApart * 0.9F) return true;
    }
    return false;
  };
  const auto onTheStick = [&](Vec2 spot) {
    const Vec2 local = toWorld.undo(spot);
    return std::abs(local.x) <= kStickGrip.x / 2 && std::abs(local.y - kStickGripMiddle) <= kStickGrip.y / 2;
  };
  for (int step = 0; step < 9; ++step) {
    const float along = static_cast<float>((step + 1) / 2) * (step % 2 == 1 ? 1.0F : -1.0F);
    const Vec2 spot = at.xy() + up * along;
    if (step > 0 && !onTheStick(spot)) continue;
    if (!taken(spot)) return {spot.x, spot.y, at.z};
  }
  return at;
}

void Toppings::SpawnIng(Vec3 pos) {
  if (!stampsDone_) tickBtn7->show();
  level_.decoration.sprinkle(level_.decoration.scope, freeSpotOnStick(pos))->setOrder(kStampOrder);
}

void Toppings::tick7Press() {
  if (!takeOnce(tickBtn7)) return;
  stampsDone_ = true;
  tickBtn7->setLocalPosition({-500, -220});
  level_.handIndi->hide();  // the decorations bring their own hand
  disarm(level_.decoration.scope);
  tween::moveTo(hangerDec,
                {.position = kToppingPlaces.stampsAway, .time = 0.5F, .ease = Ease::easeOutCubic, .local = true});
  slideInWorld(level_.CurrentGlass, kToppingPlaces.decoratedGlass, 1);
  level_.start(level_.decoration.decGridCome());
}

void Toppings::iceDropFun() {
  level_.start(iceDrop());
}

void Toppings::sticksBlinkFun() {
  level_.start(Operation(&Toppings::sticksBlink), sticksBlink());
}

void Toppings::stickPlaceFun(Obj stick) {
  level_.start(stickPlace(stick->number()));
}

}  // namespace game
