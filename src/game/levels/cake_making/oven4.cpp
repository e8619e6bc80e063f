// The four-tray oven: the bowl fills one tray after another, and each goes onto a shelf behind one of two doors; with
// the fourth in, the four bake together.
#include "game/levels/cake_making/oven.h"

#include "game/frame/sound_bank.h"

namespace game {
namespace {

constexpr std::string_view kFourTrays = "CakeMaking4";
constexpr float kDoorTime = 0.5F;
constexpr int kTrays = CakeMakingManager4::kTrays;
constexpr const float (&kShelfScales)[kTrays] = CakeMakingManager4::kShelfScales;

constexpr Vec3 kShelves[kTrays] = {{-1, 1.3F}, {1.2F, 1.3F}, {-1, -2.06F}, {1, -2.06F}};
// Where the trays go as the oven lets them out: two by two on the counter in front of it, each a little larger than on
// the oven's top shelf as it comes nearer, the front pair in front of the back pair and clear of it, so that the four
// cakes stand one behind the other with counter between them; and then a little forward, where they stay in view. Each
// comes out as large as its tin stood on the counter.
constexpr Vec3 kOut[kTrays] = {{-2.55F, -4.6F}, {2.2F, -4.6F}, {-2.55F, -7}, {2.2F, -7}};
constexpr Vec3 kGone[kTrays] = {{-2.55F, -5}, {2.2F, -5}, {-2.55F, -7.4F}, {2.2F, -7.4F}};
constexpr Vec3 kSpoiled[kTrays] = {{0.28F, -5.37F}, {-0.12F, -7.8F}, {2.34F, -6.4F}, {2.34F, -8.23F}};

bool inScene(std::string_view name) {
  return sceneName() == name;
}

}  // namespace

CakeMakingManager4::CakeMakingManager4() = default;

Routine CakeMakingManager4::comeIn() {
  bowlShapeCome();
  co_return;
}

void CakeMakingManager4::bowlShapeCome() {
  slideInWorld(MakingBowl, kPlaces.bowl, 0.1F);
  freeze(MakingBowl, false);
  arm(MakingBowl);
  if (inScene(kFourTrays)) {
    switch (BowlCount) {
      case 0:
      case 8:
        ShapeIn(Shape1);
        break;
      case 1:
      case 6:
        ShapeIn(Shape2);
        break;
      case 3:
      case 4:
        ShapeIn(Shape4);
        break;
      case 2:
      case 5:
      case 7:
      case 9:
        ShapeIn(Shape3);
        break;
      default:
        break;
    }
  }
  start(ShowHand());
}

void CakeMakingManager4::OvenDoorOpen() const {
  if (!inScene(kFourTrays)) {
    OvenManager::OvenDoorOpen();
    return;
  }
  SoundManager23::play(&SoundManager23::DoorSound);
  if (BowlCount == 0 || BowlCount == 1) {
    resize(OvenDoor, {1, 0, 1}, kDoorTime);
  } else if (BowlCount == 2 || BowlCount == 3) {
    resize(OvenDoor2, {1, 0, 1}, kDoorTime);
  } else {
    resize(OvenDoor, {1, 0, 1}, kDoorTime);
    resize(OvenDoor2, {1, 0, 1}, kDoorTime);
  }
}

bool CakeMakingManager4::placeInOven(Obj tray) {
  resize(OvenDoor2, {1, 1, 1}, kDoorTime);
  if (!inScene(kFourTrays)) {
    OvenManager::placeInOven(tray);
  } else if (BowlCount >= 0 && BowlCount < kTrays) {
    // Taken in by the oven, the tray keeps the size it had in the hand and shrinks from there to its shelf.
    counterSizes_[BowlCount] = tray->scale().x * Oven->scale().x;
    slide(tray, kShelves[BowlCount], 0.3F);
    tween::scaleTo(tray, Vec3::all(kShelfScales[BowlCount]), 0.5F);
  } else {
    ++BowlCount;
    bowlShapeCome();
    return false;
  }
  if (BowlCount++ != kTrays - 1) {
    bowlShapeCome();
    return false;
  }
  return true;
}

Routine CakeMakingManager4::takeOut() {
  // The empty bowl goes first, to leave the counter in front of the oven to the four cakes.
  slideInWorld(MakingBowl, kPlaces.bowlGone, 0.5F);
  co_await seconds(0.5F);
  co_await seconds(1);
  SoundManager23::play(&SoundManager23::DoorSound);
  OvenDoorOpen();
  co_await seconds(0.5F);
  for (int i = 0; i < inOven.count() && i < kTrays; ++i) {
    const float oven = Oven->scale().x > 0 ? Oven->scale().x : 1;
    slide(inOven[i], kOut[i], 0.3F);
    tween::scaleTo(inOven[i], Vec3::all(counterSizes_[i] / oven), 0.5F);
  }
  co_await seconds(1);
  resize(OvenDoor, {1, 1, 1}, kDoorTime);
  resize(OvenDoor2, {1, 1, 1}, kDoorTime);
  co_await seconds(1);
  for (int i = 0; i < inOven.count() && i < kTrays; ++i) slide(inOven[i], kGone[i], 0.3F);
  co_await seconds(1);
  const Obj first = inOven[0];
  const Vec3 at = first->position();
  first->setParent({});
  first->setPosition(at);
}

void CakeMakingManager4::moveSpoiled() const {
  if (inScene(kFourTrays)) {
    for (int i = 0; i < inOven.count() && i < kTrays; ++i) slide(inOven[i], kSpoiled[i], 0.3F);
  } else if (!inScene("CakeMaking5")) {
    OvenManager::moveSpoiled();
  }
}

}  // namespace game
