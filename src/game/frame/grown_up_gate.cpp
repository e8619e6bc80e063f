#include "game/frame/grown_up_gate.h"

#include "engine/log.h"

namespace game {
namespace {

constexpr float kPopFrom = 0.8F;
constexpr float kPopTime = 0.25F;
constexpr float kShakeTime = 0.5F;
constexpr float kShake = 0.2F;  // in world units

// A three-digit number and a one-digit one, whose sum has three different digits. Three digits and the tick are four
// presses that random tapping has to get right one after the other, and a grown-up adds them at a glance.
std::pair<int, int> drawSum() {
  while (true) {
    const int hundreds = 101 + rng().below(888);
    const int ones = 2 + rng().below(8);
    const int sum = hundreds + ones;
    const int first = sum / 100;
    const int second = sum / 10 % 10;
    const int third = sum % 10;
    if (sum < 1000 && first != second && second != third && first != third) return {hundreds, ones};
  }
}

}  // namespace

void GrownUpGate::open(std::string url) {
  if (instance) {
    instance->Ask(std::move(url));
  } else {
    log::warn("No grown-up gate stands before ", url, ", so it stays shut");
  }
}

void GrownUpGate::onWake() {
  if (instance && instance.get() != this) {
    object()->destroy();
    return;
  }
  instance = this;
  object()->persist();
}

void GrownUpGate::Ask(std::string url) {
  url_ = std::move(url);
  const auto [tens, ones] = drawSum();
  question->text = log::join(tens, " + ", ones, " =");
  answer_ = std::to_string(tens + ones);
  scene_ = world().scenesOpened();
  refusing_ = false;
  wipe();
  dialog->show();
  const Obj box = dialog->child(0);
  tween::stop(box);
  box->setScale(1);
  tween::scaleFrom(box, {.scale = Vec3{kPopFrom, kPopFrom, 1}, .time = kPopTime, .ease = Ease::easeOutBack});
  tween::stop(answerRow);
  answerRow->setLocalPosition({});
}

void GrownUpGate::Key(int digit) {
  if (!isAsking() || refusing_ || mashed_) return;
  if (typed_.size() == answer_.size()) return refuse();
  typed_ += static_cast<char>('0' + digit);
  slots[static_cast<int>(typed_.size()) - 1]->text = typed_.substr(typed_.size() - 1);
  if (!answer_.starts_with(typed_)) refuse();
}

void GrownUpGate::Tick() {
  if (!isAsking() || refusing_ || mashed_) return;
  if (typed_ != answer_) return refuse();
  const std::string url = url_;
  Close();
  world().device().openUrl(url);
}

void GrownUpGate::Close() {
  dialog->hide();
  url_.clear();
  refusing_ = false;
}

void GrownUpGate::onFrame() {
  const int fingers = pointer().fingersDown();
  if (fingers > 1 && !mashed_) {
    mashed_ = true;
    if (!refusing_) wipe();
  } else if (fingers == 0) {
    mashed_ = false;
  }
  // The gate asked for a page from a scene that is gone.
  if (isAsking() && world().scenesOpened() != scene_) Close();
}

void GrownUpGate::wipe() {
  typed_.clear();
  for (const Ref<Text> slot : slots) slot->text.clear();
}

void GrownUpGate::refuse() {
  refusing_ = true;
  start(turnAway());
}

Routine GrownUpGate::turnAway() {
  wrongSound->play();
  tween::shakePosition(answerRow, {.x = kShake, .time = kShakeTime});
  co_await seconds(kShakeTime);
  if (refusing_) Close();
}

}  // namespace game
