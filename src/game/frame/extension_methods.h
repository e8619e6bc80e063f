// The vocabulary of the activity components: short ways to move, pop and fade objects, to switch their dragging on and
// off, and to read and write their poses and pictures. None of it keeps state, and each takes its object first.
//
// A place taken from another object is read when the call is made; the tween does not follow that object afterwards.
#pragma once

#include <string_view>

#include "game/prelude.h"

namespace game::ExtensionMethods {

// Moves, all in world space.

// These show the object and put it at `startPosObj` first.
void moveTo(Obj obj, Obj startPosObj, Obj endPosObj, float time, Callback onComplete = {});
void moveToEffect(Obj obj, Obj startPosObj, Obj endPosObj, Ease easeType, float time, Callback onComplete = {});
// Back and forth, without end.
void moveToLoop(Obj obj, Obj startPosObj, Obj endPosObj, float time);
// Over and over, from the start each time.
void arrowhandAnim(Obj obj, Obj startPosObj, Obj endPosObj, float time);

// These leave a hidden object hidden.
void moveTo(Obj obj, Obj startPosObj, Vec3 Position, float time, Callback onComplete = {});
void moveTo(Obj obj, Obj startPosObj, float addX, float addY, float time);
void resetObjPos(Obj obj, Vec3 Position, bool HideAfterAnim = false);

// These show the object at the other one, and bring it back to where it stood.
void moveFromEffect(Obj obj, Obj startPosObj, Ease easeType, float time, Callback onComplete = {});
void moveToEffectHome(Obj obj, Obj startPosObj, Obj endPosObj, Ease easeType, float time, Callback onComplete = {});

// Ends every tween of the object, and hides it.
void HideHand(Obj obj);

// Scales, turns, values and fades.

// Shows the object, and springs it from one size to the other.
void popUp(Obj obj, float StartScale, float endScale, float time, Callback onComplete = {});
void scaleTo(Obj obj, float x, float y, float z, float time, Callback onComplete = {});
void scaleToLoop(Obj obj, float x, float y, float z, float time);
// Grows the object from nothing to the size that it has now.
void DreamShow(Obj obj);
void DreamHide(Obj obj);

// These give the object the rotation of `startRotation` first.
void RotateToZ(Obj obj, Obj startRotation, float endRotation, float time);
void RotateTo(Obj obj, Obj startRotation, Obj endRotation, float time, Callback onComplete = {});

void ValueUpdate(Obj obj, float fromValue, float toValue, float time, CallbackWith<float> onUpdate,
                 Callback onComplete = {});

// Shows the object and fades its image in real time. This is no tween: nothing pauses or stops it.
void FadeTo(Obj obj, float startVal, float endVal, float time);
void FadeTo(const List<Obj>& objects, float startVal, float endVal, float time);

// Canvas groups. EnableDrag and VisibleObj add a missing group; the others need one.

void EnableDrag(Obj obj, bool mode);
void EnableDrag(const List<Obj>& objects, bool mode);
// A single visible object also shows through a faded parent group; the list form leaves that alone.
void VisibleObj(Obj obj, bool mode);
void VisibleObj(const List<Obj>& objects, bool mode);
float getAlpha(Obj obj);
// The sum.
float getAlpha(const List<Obj>& objects);
void setAlpha(Obj obj, float alpha);
void setAlpha(const List<Obj>& objects, float alpha);

// The pointer and distances. Depth does not count.

// Puts the object under the pointer.
void getMousePosition(Obj obj);
float getDistance(Obj obj, Obj targetObj);
bool CheckHit(Obj obj, Obj targetObj, float maxX, float maxY);

// Images.

// The image becomes `ratio` canvas units for every world unit of the picture.
Obj SetSprite(Obj obj, Sprite spr, float ratio, bool visible);
List<Obj> SetSprite(const List<Obj>& objects, Sprite spr, float ratio, bool visible);
Obj ChangSprite(Obj obj, Sprite spr);
Sprite GetSprite(Obj obj);
void SetColor(Obj obj, Color targetColor);
Color GetColor(Obj obj);
void FillValue(Obj obj, float fillValue);
void SetFill(Obj obj, float fillValue);
float GetFill(Obj obj);
void SetRenderAlpha(Obj obj, float value);
void SetPivot(Obj obj, Obj targetObj);

// Poses. Positions and rotations are the world's unless they say "local"; scales are local.

Vec3 GetPosition(Obj obj);
Vec3 GetLocalPosition(Obj obj);
void SetPosition(Obj obj, Vec3 Pos);
void SetPosition(Obj obj, float posX, float posY, float posZ);
void SetPosition(Obj obj, Obj targetObj);
void SetLocalPosition(Obj obj, Vec3 Pos);
void SetLocalPosition(Obj obj, float posX, float posY, float posZ);
void SetLocalPosition(Obj obj, Obj targetObj);
void ObjectOffset(Obj obj, float x, float y);
// For a dragged copy that goes back to its item: it is the target, not the object, that can be dragged afterwards.
void SetPositionAndVisible(Obj obj, Obj targetObj, bool visible);
Vec3 GetScale(Obj obj);
// The sum.
Vec3 GetScale(const List<Obj>& objects);
void SetScale(Obj obj, float scaleValue);
void SetScale(Obj obj, float scaleValueX, float scaleValueY, float scaleValueZ);
void SetScale(Obj obj, Obj targetObj);
void SetRotation(Obj obj, float rotValueX, float rotValueY, float rotValueZ);
void SetRotation(Obj obj, Obj targetObj);

// Groups, activation and animators.

// Both fill the list, which must be long enough, with the group's children.
void getObjectsFromGroup(List<Obj>& obj, Obj objGroup);
void getObjectsFromGroup(Obj obj, List<Obj>& objArr);
int Length(Obj obj);
// Both skip an empty handle.
void Active(Obj obj, bool mode);
void Active(const List<Obj>& objects, bool mode);
void Play(Obj obj, std::string_view StateName, bool Visible);
void EnableAnimation(Obj obj, bool mode);
void EnableAnimation(const List<Obj>& objects, bool mode);

// Lists, names and numbers.

// Fills the first `maxN` elements, or with 0 all of them, with 0 to maxN - 1 in a random order.
List<int>& GenerateRandArray(List<int>& ary, int maxN);
template <class T>
List<T>& ShuffleArray(List<T>& ary) {
  List<T> left = ary;
  for (int place = 0; place < ary.count(); ++place) {
    const int drawn = rng().below(left.count());
    ary[place] = left[drawn];
    left.erase(left.begin() + drawn);
  }
  return ary;
}
void BoolControl(List<bool>& obj, bool mode);
// Reads a progress string: everything but '0' is open. Flags past the string's end are left as they are, and
// characters past the list's end are ignored, so that a longer stored string does not break a menu.
List<bool>& CheckLevels(List<bool>& obj, std::string_view str);
// Whether the object's name is a whole number.
bool NameCheck(Obj obj);
// Maps a value from one range to another.
float SetRange(Obj obj, float Value, float orgStartLimit, float orgEndLimit, float newStartLimit = 0,
               float newEndLimit = 1);

// A scene's house ad, and its object "Reward Particle".

void HAdHideAndSetDefaultPos(Obj obj);
void HAdHideAndSetPos(Obj obj, Vec2 pos);
void PlayRewardParticle(Obj obj);

}  // namespace game::ExtensionMethods
