/*
 * Types a line by turning elapsed time into a word count. StartTyping loads the line at InfoStep
 * and sets istyping; onFrame then redraws the growing text until none is missing, and endLine
 * stops sound and mouth, moves InfoStep on and offers a button. In a conversation, Popupchange
 * swaps the typewriter's mouth before each line begins.
 */
#include "game/frame/dialogue.h"

#include <optional>

#include "game/frame/extension_methods.h"
#include "game/frame/settings_manager.h"

namespace game {
namespace {

enum Mouth { kClosed, kHalfOpen, kOpen };

// Turned into seconds once per line, from the frame time at its start: at 60 frames a second, 10 /
// 60 is about 0.17 s between sounds.
constexpr float kFramesPerTypeSound = 10;

// What comes before the line's n-th space, or nothing if the line ends first.
std::optional<std::string> firstWords(const std::string& line, int n) {
  int spaces = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == ' ') ++spaces;
    if (spaces >= n) return line.substr(0, at);
  }
  return std::nullopt;
}

}  // namespace

void LipControl::onStart() {
  InitLipSetup();
  log::debug("LipStart");
}

void LipControl::InitLipSetup() {
  SetSprite(0);
  SetPosition(0);
}

void LipControl::StartAnim() {
  if (!isScriptControl) return;
  stopRoutines();
  start(talk());
}

void LipControl::StopAnimation() {
  if (!isScriptControl) return;
  showFrame(kClosed);
  stopRoutines();
}

Routine LipControl::talk() {
  struct Beat {
    Mouth mouth;
    float time;
  };
  static constexpr Beat kBeats[] = {
      {kClosed, 0.1F}, {kHalfOpen, 0.1F}, {kOpen, 0.2F}, {kHalfOpen, 0.1F}, {kClosed, 0.05F}};
  // One round takes 0.55 s. The loop has no end of its own; stopRoutines in StopAnimation or
  // StartAnim ends it.
  while (true) {
    co_await nextFrame();
    setDrawn(true);
    for (const Beat beat : kBeats) {
      showFrame(beat.mouth);
      co_await seconds(beat.time);
    }
  }
}

void Typewritter::onStart() {
  settingsMngr = world().find(SettingsManager::kObjectName)->get<SettingsManager>();
  if (StartOnPlay) StartTyping();
}

void Typewritter::StartTyping() {
  // Must come before the mouth starts: checkCharacter may replace lipCtrl with the next speaker's.
  if (isConversation) pop->checkCharacter();
  if (continueBtn && continueBtn->active()) {
    continueBtn->hide();
    settingsMngr->BtnClickSnd();
  }
  if (lipCtrl) lipCtrl->StartAnim();
  fullText = Dialogues[InfoStep];
  istyping = true;
  timeElapsed = 0;
  const float period = kFramesPerTypeSound * world().frameTime();
  typeSound();
  every(period, period, &Typewritter::typeSound);
  if (voice) {
    voice->clip = spokenLines[InfoStep];
    voice->play();
  }
}

void Typewritter::onFrame() {
  if (!istyping) return;
  timeElapsed += world().frameTime();
  // The cast rounds down, so at 2 words a second the first word appears after 0.5 s.
  const auto textShownOnScreen = firstWords(fullText, static_cast<int>(timeElapsed * wordsPerSecond));
  InfoTxt->text = textShownOnScreen.value_or(fullText);
  if (!textShownOnScreen) endLine();
}

void Typewritter::endLine() {
  cancel(&Typewritter::typeSound);
  istyping = false;
  // Counted up before the choice below: of three lines, the second leaves 2 and brings
  // continueBtn, the third leaves 3 and brings NextBtn.
  ++InfoStep;
  if (lipCtrl) lipCtrl->StopAnimation();
  ExtensionMethods::Active(InfoStep < Dialogues.count() ? continueBtn : NextBtn, true);
}

void Typewritter::typeSound() {
  if (EnableSound) settingsMngr->PlayAtOnce(TypeSoundIndex);
}

void Popupchange::checkCharacter() {
  // Past the end of the order nothing is changed, so bubble and mouth stay with the last speaker.
  if (charcount >= characterOrder.count()) return;
  const int speaker = characterOrder[charcount];
  type->lipCtrl = lips[speaker];
  ExtensionMethods::SetSprite(popup, popupSpr[speaker], kPixelsPerUnit, true);
  ++charcount;
}

}  // namespace game
