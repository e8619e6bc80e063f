// The extension methods that act at once.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/frame/extension_methods.h"

namespace game::ExtensionMethods {
namespace {

constexpr Vec2 kHouseAdPlace{-370, -180};

// Adds a group just when the object has none, so an existing group keeps its settings.
Ref<CanvasGroup> ensureGroup(Obj obj) {
  const Ref<CanvasGroup> group = obj->get<CanvasGroup>();
  return group ? group : obj->add<CanvasGroup>();
}

// Alpha and pointer handling change together, so that an object made invisible this way does not
// go on catching the pointer.
void setVisible(Obj obj, bool mode) {
  ensureGroup(obj)->alpha = mode ? 1 : 0;
  EnableDrag(obj, mode);
}

void showAtSize(Obj obj, Sprite spr, float ratio) {
  const Ref<Image> image = obj->get<Image>();
  image->sprite = spr;
  // A picture 2 by 1.5 world units in size, with a ratio of 100, makes the image 200 by 150.
  image->size = sizeOf(*spr) * ratio;
}

}  // namespace

void EnableDrag(Obj obj, bool mode) {
  const Ref<CanvasGroup> group = ensureGroup(obj);
  group->interactable = mode;
  group->blocksPointer = mode;
}

void EnableDrag(const List<Obj>& objects, bool mode) {
  for (const Obj obj : objects) EnableDrag(obj, mode);
}

void VisibleObj(Obj obj, bool mode) {
  setVisible(obj, mode);
  // The group is sure to exist here because setVisible has just added it if it was missing. Hiding
  // clears the flag again, so a hidden object follows its parent groups.
  obj->get<CanvasGroup>()->ignoreParentGroups = mode;
}

void VisibleObj(const List<Obj>& objects, bool mode) {
  for (const Obj obj : objects) setVisible(obj, mode);
}

float getAlpha(Obj obj) {
  return obj->get<CanvasGroup>()->alpha;
}

// Three opaque objects give 3, and an empty list gives 0. The sum reaches 0 just when all are
// fully faded, as long as no alpha is negative.
float getAlpha(const List<Obj>& objects) {
  float sum = 0;
  for (const Obj obj : objects) sum += getAlpha(obj);
  return sum;
}

void setAlpha(Obj obj, float alpha) {
  obj->get<CanvasGroup>()->alpha = alpha;
}

void setAlpha(const List<Obj>& objects, float alpha) {
  for (const Obj obj : objects) setAlpha(obj, alpha);
}

void getMousePosition(Obj obj) {
  const Vec2 at = pointer().position();
  // The depth is reckoned from the camera, so whatever depth the object had before is replaced.
  obj->setPosition({at.x, at.y, world().camera().object()->position().z + Camera::kDistance});
}

float getDistance(Obj obj, Obj targetObj) {
  return (obj->position() - targetObj->position()).xy().length();
}

// A box test, not a circle: maxX and maxY are half the box's width and height around the target.
// The limits themselves miss: with maxX at 50, an offset of 49 hits and one of 50 does not. A
// limit of 0 can never be hit.
bool CheckHit(Obj obj, Obj targetObj, float maxX, float maxY) {
  const Vec3 apart = obj->position() - targetObj->position();
  return std::abs(apart.x) < maxX && std::abs(apart.y) < maxY;
}

Obj SetSprite(Obj obj, Sprite spr, float ratio, bool visible) {
  showAtSize(obj, spr, ratio);
  obj->setActive(visible);
  return obj;
}

List<Obj> SetSprite(const List<Obj>& objects, Sprite spr, float ratio, bool visible) {
  for (const Obj obj : objects) SetSprite(obj, spr, ratio, visible);
  return objects;
}

// Unlike SetSprite, this uses the fixed ratio and leaves the object shown or hidden as it was.
Obj ChangSprite(Obj obj, Sprite spr) {
  showAtSize(obj, spr, kPixelsPerUnit);
  return obj;
}

Sprite GetSprite(Obj obj) {
  return obj->get<Image>()->sprite;
}

void SetColor(Obj obj, Color targetColor) {
  obj->get<Image>()->color = targetColor;
}

Color GetColor(Obj obj) {
  return obj->get<Image>()->color;
}

void FillValue(Obj obj, float fillValue) {
  // A progress that overshoots is cut to the range of the fill: 1.2 becomes 1 and -0.1 becomes 0.
  obj->get<Image>()->fill = std::clamp(fillValue, 0.F, 1.F);
}

void SetFill(Obj obj, float fillValue) {
  FillValue(obj, fillValue);
}

float GetFill(Obj obj) {
  return obj->get<Image>()->fill;
}

void SetRenderAlpha(Obj obj, float value) {
  obj->get<Image>()->setRenderAlpha(value);
}

void SetPivot(Obj obj, Obj targetObj) {
  // The target's pivot may be its picture's, so it is read off the rectangle.
  const Rect rect = targetObj->get<Widget>()->rect();
  // The rectangle is measured from the pivot, so its minimum tells how far the pivot lies from
  // that edge. A width of 200 with a minimum of -50 gives 50 / 200 = 0.25. A side of size 0 has no
  // such share; the middle is taken and the division avoided.
  const auto share = [](float min, float size) { return size == 0 ? 0.5F : -min / size; };
  obj->get<Widget>()->pivot = Vec2{share(rect.min.x, rect.size().x), share(rect.min.y, rect.size().y)};
}

Vec3 GetPosition(Obj obj) {
  return obj->position();
}

Vec3 GetLocalPosition(Obj obj) {
  return obj->localPosition();
}

void SetPosition(Obj obj, Vec3 Pos) {
  obj->setPosition(Pos);
}

void SetPosition(Obj obj, float posX, float posY, float posZ) {
  obj->setPosition({posX, posY, posZ});
}

void SetPosition(Obj obj, Obj targetObj) {
  obj->setPosition(targetObj->position());
}

void SetLocalPosition(Obj obj, Vec3 Pos) {
  obj->setLocalPosition(Pos);
}

void SetLocalPosition(Obj obj, float posX, float posY, float posZ) {
  obj->setLocalPosition({posX, posY, posZ});
}

void SetLocalPosition(Obj obj, Obj targetObj) {
  obj->setLocalPosition(targetObj->localPosition());
}

void ObjectOffset(Obj obj, float x, float y) {
  // A shift in world space, added to the present position, so repeated calls add up.
  obj->setPosition(obj->position() + Vec3{x, y});
}

void SetPositionAndVisible(Obj obj, Obj targetObj, bool visible) {
  SetPosition(obj, targetObj);
  obj->setActive(visible);
  EnableDrag(targetObj, true);
}

Vec3 GetScale(Obj obj) {
  return obj->scale();
}

Vec3 GetScale(const List<Obj>& objects) {
  Vec3 sum;
  for (const Obj obj : objects) sum += obj->scale();
  return sum;
}

void SetScale(Obj obj, float scaleValue) {
  obj->setScale(scaleValue);
}

void SetScale(Obj obj, float scaleValueX, float scaleValueY, float scaleValueZ) {
  obj->setScale({scaleValueX, scaleValueY, scaleValueZ});
}

void SetScale(Obj obj, Obj targetObj) {
  obj->setScale(targetObj->scale());
}

void SetRotation(Obj obj, float rotValueX, float rotValueY, float rotValueZ) {
  obj->setRotation({rotValueX, rotValueY, rotValueZ});
}

void SetRotation(Obj obj, Obj targetObj) {
  obj->setRotation(targetObj->rotation());
}

void getObjectsFromGroup(List<Obj>& obj, Obj objGroup) {
  // Children are written by index and the list is not resized. Elements beyond the number of
  // children keep their old objects.
  for (int i = 0; i < objGroup->childCount(); ++i) obj[i] = objGroup->child(i);
}

void getObjectsFromGroup(Obj obj, List<Obj>& objArr) {
  getObjectsFromGroup(objArr, obj);
}

int Length(Obj obj) {
  return obj->childCount();
}

void Active(Obj obj, bool mode) {
  if (obj) obj->setActive(mode);
}

void Active(const List<Obj>& objects, bool mode) {
  for (const Obj obj : objects) Active(obj, mode);
}

void Play(Obj obj, std::string_view StateName, bool Visible) {
  // The object's state and its animator are set before the animator is asked to play. An animator
  // that EnableAnimation had switched off is thus switched on again.
  obj->setActive(Visible);
  EnableAnimation(obj, true);
  obj->get<Animator>()->play(StateName);
}

void EnableAnimation(Obj obj, bool mode) {
  obj->enable<Animator>(mode);
}

void EnableAnimation(const List<Obj>& objects, bool mode) {
  for (const Obj obj : objects) EnableAnimation(obj, mode);
}

List<int>& GenerateRandArray(List<int>& ary, int maxN) {
  // The numbers are shuffled in a list of their own and then copied over the front of `ary`, which
  // must already hold maxN elements. A list of five with maxN = 3 gets 0, 1 and 2 in some order
  // and keeps its last two values. A negative maxN counts as no numbers and changes nothing.
  List<int> numbers(static_cast<std::size_t>(maxN == 0 ? ary.count() : std::max(maxN, 0)));
  std::iota(numbers.begin(), numbers.end(), 0);
  ShuffleArray(numbers);
  for (int i = 0; i < numbers.count(); ++i) ary[i] = numbers[i];
  return ary;
}

void BoolControl(List<bool>& obj, bool mode) {
  obj.assign(obj.size(), mode);
}

List<bool>& CheckLevels(List<bool>& obj, std::string_view str) {
  // The shorter length rules. "101" read into five flags sets open, closed, open and leaves the
  // last two alone.
  const std::size_t read = std::min(obj.size(), str.size());
  for (std::size_t level = 0; level < read; ++level) obj[level] = str[level] != '0';
  return obj;
}

bool NameCheck(Obj obj) {
  return obj->tryNumber().has_value();
}

float SetRange(Obj /*obj*/, float Value, float orgStartLimit, float orgEndLimit, float newStartLimit,
               float newEndLimit) {
  // Linear and not clamped: from 0..10 to 0..1, a value of 5 gives 0.5 and 15 gives 1.5. The two
  // original limits must differ, since their distance is the divisor; either range may run
  // downwards.
  return (Value - orgStartLimit) * (newEndLimit - newStartLimit) / (orgEndLimit - orgStartLimit) + newStartLimit;
}

void HAdHideAndSetDefaultPos(Obj obj) {
  HAdHideAndSetPos(obj, kHouseAdPlace);
}

void HAdHideAndSetPos(Obj obj, Vec2 pos) {
  // Only x and y are replaced. The local depth is kept, so the ad stays in its layer.
  obj->setLocalPosition({pos.x, pos.y, obj->localPosition().z});
  obj->hide();
}

void PlayRewardParticle(Obj obj) {
  // The scene must hold this object, with a particle system on it. It is shared by all callers, so
  // each call moves it to the new place before it plays.
  const Obj reward = world().find("Reward Particle");
  reward->setPosition(obj->position());
  reward->get<ParticleSystem>()->play();
}

}  // namespace game::ExtensionMethods
