/*
 * Refreshes the stars every frame and, once the screen has been quiet long enough, picks a hint. A
 * chosen part that is still bare gets a drag shown from the shelf to the model; otherwise the hand
 * points at a button that can be pressed. Any touch starts the wait again.
 */
#include "game/stages/dressup/dressup_guide.h"

#include <algorithm>

#include "game/frame/extension_methods.h"

namespace game {
namespace {

constexpr float kPatience = 1.2F;
constexpr float kDragTime = 1.5F;

// The button must itself be what a touch at its position would hit, which rules out one that
// something else covers.
bool canBePressed(Obj button) {
  return Pointer::hitAt(button->position().xy()).object == button;
}

}  // namespace

void DressupGuide::choose(int part) {
  chosen_ = part;
  for (int other = 0; other < rings.count(); ++other) rings[other]->setActive(other == part);
}

void DressupGuide::onFrame() {
  for (int part = 0; part < stars.count(); ++part) stars[part]->setActive(manager->isPartCompleted(part));

  // The frame of letting go resets the time too, so the 1.2 s count from the release.
  quietTime_ = pointer().isDown() || pointer().wentUp() ? 0 : quietTime_ + world().frameTime();
  if (quietTime_ < kPatience) {
    ExtensionMethods::HideHand(hand);
  } else if (chosen_ >= 0 && !manager->isPartCompleted(chosen_)) {
    // Started just while the hand is away; otherwise the drag would begin anew each frame.
    if (!hand->active()) ExtensionMethods::arrowhandAnim(hand, shelf, manager->modelParts[chosen_], kDragTime);
  } else if (const Obj button = nextButton()) {
    hand->setPosition(button->position());
    hand->show();
  } else {
    hand->hide();
  }
}

void DressupGuide::onDisable() {
  if (hand) ExtensionMethods::HideHand(hand);
}

// A part that is still bare, or an arrow that leads to one, or at last the done button.
Obj DressupGuide::nextButton() const {
  List<Obj> candidates;
  for (int part = 0; part < partButtons.count(); ++part) {
    if (!manager->isPartCompleted(part)) candidates.push_back(partButtons[part]);
  }
  if (candidates.empty()) {
    candidates.push_back(manager->doneBtn);
  } else {
    candidates.insert(candidates.end(), partArrows.begin(), partArrows.end());
  }
  // The order decides: with parts 0 and 2 bare, button 0 is tried, then button 2, then the arrows.
  const auto found = std::ranges::find_if(candidates, canBePressed);
  return found == candidates.end() ? Obj{} : *found;
}

}  // namespace game
