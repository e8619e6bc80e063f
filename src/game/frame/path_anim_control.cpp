/*
 * Sends the object along its points with one tween, while a chain of delayed calls hides the
 * points at even intervals. GetTime reads the tween's length shortly after the start and sets the
 * interval, AddPathPoint reschedules itself, and the tween's completion ends the chain and resets
 * the count.
 */
#include "game/frame/path_anim_control.h"

#include "game/frame/extension_methods.h"
#include "game/frame/settings_manager.h"

namespace game {

using namespace ExtensionMethods;

void PathAnimControl::onStart() {
  if (isDefaultStart) StartAnimation();
}

void PathAnimControl::StartAnimation() {
  log::debug("StartAnim");
  object()->show();
  std::vector<Vec3> path;
  for (const Obj point : poses) path.push_back(point->position());
  tween::moveTo(object(), {.path = path,
                           .speed = animSpeed,
                           .ease = Ease::linear,
                           .onUpdate = callback(this, &PathAnimControl::OnAnim),
                           .onComplete = callback(this, &PathAnimControl::DoInvoke)});
  after(0.1F, &PathAnimControl::GetTime);
}

void PathAnimControl::GetTime() {
  const float duration = tween::moveTime(object());
  // Four points on a path of 6 seconds give 1.5. The calls then fall at about 1.6, 3.1 and 4.6
  // seconds, and the fourth, due at 6.1, comes too late to hide the last point.
  timeTravel = duration / static_cast<float>(poses.count());
  if (line) {
    line->show();
    FillValue(line, 0);
    ValueUpdate(object(), lineStartFill, lineEndFill, duration, callback(this, &PathAnimControl::FillUpdate));
  }
  after(timeTravel, &PathAnimControl::AddPathPoint);
}

void PathAnimControl::AddPathPoint() {
  log::debug("Path Count ", pathCount);
  SettingsManager::play(&SettingsManager::PlayParticleSnd, soundId);
  poses[pathCount]->hide();
  if (++pathCount < poses.count()) after(timeTravel, &PathAnimControl::AddPathPoint);
}

void PathAnimControl::OnAnim() {
  if (isScissor) SetRotation(object(), poses[pathCount]);
}

void PathAnimControl::FillUpdate(float value) {
  FillValue(line, value);
}

void PathAnimControl::DoInvoke() {
  tween::stop(object());
  SettingsManager::play(&SettingsManager::StopSounds);
  // A call left pending would find the count back at 0 and hide the first point.
  cancelCalls();
  pathCount = 0;
  if (line) FillValue(line, 1);
  Oncomplete();
  object()->hide();
}

}  // namespace game
