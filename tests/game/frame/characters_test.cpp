// Eyes, dialogue, the thought bubble and grade variants.
#include <algorithm>
#include <set>

#include "game/frame/audio_manager.h"
#include "game/frame/dialogue.h"
#include "game/frame/dream_control.h"
#include "game/frame/eyes.h"
#include "game/frame/grade_control.h"
#include "game/frame/settings_manager.h"
#include "scenes/frame/persistent.h"
#include "scenes/stage.h"
#include "support/world_test.h"

namespace scenes {
namespace {

// The names must end in 0, 1 and 2, because watch() takes the last character of a name as the
// frame's number.
constexpr Picture kFrames[] = {{"test/0", 10, 10}, {"test/1", 10, 10}, {"test/2", 10, 10}};

class CharactersTest : public WorldTest {
 protected:
  static List<Sprite> threeFrames() { return {kFrames[0], kFrames[1], kFrames[2]}; }

  // The frames that the object goes through in so many seconds, with '-' while it is not drawn.
  static std::string watch(Obj object, float seconds) {
    std::string seen;
    // The object is read before the world steps, so its state at the call comes first. Repeats are
    // folded: 0, 0, 1, 1, 0 gives "010", which tells the order but not how long each frame stood.
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      const char now = object->get<Graphic>()->enabled() ? object->sprite()->name.back() : '-';
      if (!seen.ends_with(now)) seen += now;
      frames();
    }
    return seen;
  }

  static Ref<EyeBlinkControl> lidsOn(Obj object) {
    const auto lids = object->add<EyeBlinkControl>();
    lids->isScriptControl = true;
    lids->sprs0 = threeFrames();
    return lids;
  }

  static Ref<LipControl> mouth() {
    const auto lips = image(kStage, kFrames[0])->add<LipControl>();
    lips->isScriptControl = true;
    lips->sprs0 = threeFrames();
    return lips;
  }

  // Tests call this inside world().build, where they can still change fields such as StartOnPlay
  // before the writer acts on them.
  static Ref<Typewritter> writerOf(List<std::string> lines) {
    group(kStage, {.name = std::string(SettingsManager::kObjectName)})->add<SettingsManager>();
    const auto writer = group(kStage)->add<Typewritter>();
    writer->Dialogues = std::move(lines);
    writer->InfoTxt = label(kStage, "", 20);
    writer->continueBtn = group(kStage, {.hidden = true});
    writer->NextBtn = group(kStage, {.hidden = true});
    return writer;
  }
};

TEST_F(CharactersTest, LidsBlinkAndCanBeHeldShut) {
  // Both kinds of graphic are tried. The empty last argument is needed because a call through a
  // function pointer gets no default arguments.
  for (const auto make : {image, sprite}) {
    Ref<EyeBlinkControl> lids;
    world().build([&] { lids = lidsOn(make(kStage, kSquare, {})); });
    EXPECT_EQ(watch(lids->object(), 1.9F), "-");
    // One whole blink falls into this stretch: undrawn, closing through 0, 1 and 2, opening
    // through 1 and 0, undrawn again.
    EXPECT_EQ(watch(lids->object(), 1.9F), "-01210-");
    lids->CloseEye();
    EXPECT_EQ(watch(lids->object(), 5), "2");
    lids->OpenEye();
    // Opening runs back from 2 through 1 and 0, and then the ordinary blinking goes on.
    EXPECT_EQ(watch(lids->object(), 4), "10-01210-");
    lids->CloseEye();
    lids->setEnabled(false);
    EXPECT_EQ(watch(lids->object(), 4), "-");
  }
}

TEST_F(CharactersTest, LidsFollowAStoredGradeThatTheCharacterHas) {
  // Grade 2 has frames in sprs2 but no third place or body, so it reads as 0, frames included,
  // just as 9 and -1 do.
  for (const auto& [grade, variant] : {std::pair{1, 1}, {2, 0}, {9, 0}, {-1, 0}}) {
    prefs().setInt("Grade", grade);
    Ref<EyeBlinkControl> lids;
    world().build([&] {
      lids = lidsOn(image(kStage, kSquare));
      lids->sprs1 = lids->sprs2 = {kTall, kTall, kTall};
      lids->isEyeChange = lids->isBodyChange = true;
      lids->myPos = {group(kStage, {.at = {1, 1}}), group(kStage, {.at = {2, 2}, .scale = 3})};
      lids->body = image(kStage, {});
      lids->bodySprs = {kSquare, kTall};
    });
    EXPECT_EQ(lids->object()->position(), lids->myPos[variant]->position()) << grade;
    EXPECT_EQ(lids->object()->scale(), lids->myPos[variant]->scale());
    EXPECT_EQ(lids->body->sprite(), lids->bodySprs[variant]);
    // There is no frame 5; the call must leave the lids able to close as usual.
    lids->SetSprite(5);
    lids->CloseEye();
    EXPECT_EQ(lids->object()->sprite(), Sprite(variant == 1 ? kTall : kFrames[2]));
  }
}

TEST_F(CharactersTest, ClosedEyesShowForAMomentNowAndThen) {
  Obj closed;
  world().build([&] { closed = group(kStage)->add<EyeClose>()->closeEye = image(kStage, kSquare, {.hidden = true}); });
  // How long each blink lasts, and how long it waits before it.
  std::vector<std::pair<float, float>> blinks;
  float since = 0;
  for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame) {
    const bool wasShown = closed->shown();
    frames();
    since += 1.F / kFramesPerSecond;
    // Only changes go further, and since holds the time from the last one. A showing opens an
    // entry with the wait before it, and the hiding that follows fills in how long it lasted.
    if (closed->shown() == wasShown) continue;
    if (closed->shown()) {
      blinks.emplace_back(0, since);
    } else {
      // The eyes start hidden, so the first change is a showing and there is an entry to fill.
      blinks.back().first = since;
    }
    since = 0;
  }
  if (closed->shown()) blinks.pop_back();  // not over yet
  // The slowest round allowed below is 0.32 + 2.02 = 2.34 s, which fits 8 times into 20 s. This
  // also keeps an empty list from passing.
  ASSERT_GE(blinks.size(), 8U);
  for (const auto& [lasting, waited] : blinks) {
    EXPECT_NEAR(lasting, 0.25F, 0.07F);
    EXPECT_NEAR(waited, 1.75F, 0.27F);
  }
}

TEST_F(CharactersTest, ALineIsWrittenWordByWord) {
  Ref<Typewritter> writer;
  world().build([&] { writer = writerOf({"one two  four five", ""}); });
  run(0.25F);
  // A word comes every 0.5 s, and the checks fall halfway between. The double space makes an empty
  // word, so one of the steps adds nothing but a space.
  for (const char* shown : {"", "one", "one two", "one two ", "one two  four"}) {
    EXPECT_EQ(writer->InfoTxt->text, shown);
    EXPECT_FALSE(writer->continueBtn->shown());
    run(0.5F);
  }
  EXPECT_EQ(writer->InfoTxt->text, "one two  four five");
  EXPECT_TRUE(writer->continueBtn->shown());

  // The second line is empty and over within a frame. It is also the last, so NextBtn appears in
  // place of continueBtn.
  writer->StartTyping();
  frames();
  EXPECT_FALSE(writer->continueBtn->shown());
  EXPECT_TRUE(writer->NextBtn->shown());
}

TEST_F(CharactersTest, TheTypingSoundComesAtOnceThenEveryTenthFrameAndNeverTwiceInOne) {
  // Long enough for every sounding to be counted.
  static constexpr Sound kClack{"test/clack", 60};
  const auto clacks = [] { return std::ranges::count(world().voices(), AudioClip(kClack), &Voice::clip); };
  Ref<Typewritter> writer;
  world().build([&] {
    buildPersistent();
    world().findTagged(AudioManager::kTag)[0]->get<AudioManager>()->clips = {kClack};
    writer = writerOf({"word", "word"});
    writer->StartOnPlay = false;
    writer->EnableSound = true;
  });
  run(0.4F);
  writer->wordsPerSecond = 1.1F;
  writer->StartTyping();
  EXPECT_EQ(clacks(), 1);
  run(2);
  // One word at 1.1 a second takes 0.91 s, which ends in frame 55, so the sounds fall at frames 0,
  // 10, 20, 30, 40 and 50.
  EXPECT_EQ(clacks(), 6) << "the line ends in its 55th frame";

  world().timeScale = 0;
  writer->StartTyping();
  frames(3);
  // With the clock stopped four more have come: one at the call and one in each of the three
  // frames.
  EXPECT_EQ(clacks(), 10);
}

TEST_F(CharactersTest, AConversationGivesEachLineItsSpeakerAndTheLastSpeakerTheRest) {
  Ref<Typewritter> writer;
  world().build([&] {
    writer = writerOf({"a b", "c d", "e f"});
    writer->StartOnPlay = false;
    writer->voice = audio(kStage, {});
    writer->spokenLines = {kBeep, kTune, kBeep};
    writer->isConversation = true;
    writer->pop = writer->object()->add<Popupchange>();
    writer->pop->type = writer;
    writer->pop->popup = image(kStage, {});
    writer->pop->lips = {mouth(), mouth()};
    writer->pop->popupSpr = {kSquare, kTall};
    writer->pop->characterOrder = {1, 0};
  });
  for (const auto& [line, speaker] : {std::pair{0, 1}, {1, 0}, {2, 0}}) {
    writer->StartTyping();
    EXPECT_EQ(writer->pop->popup->sprite(), writer->pop->popupSpr[speaker]);
    EXPECT_EQ(world().voices().at(0).clip, writer->spokenLines[line]);
    // Three seconds outlast the two words, so the mouth comes to rest on 0 and the next
    // StartTyping moves on to the next line.
    EXPECT_EQ(watch(writer->pop->lips[speaker]->object(), 3), "012101210");
  }
}

TEST_F(CharactersTest, ThoughtsComeRoundInOneShuffledOrderAndShrinkAway) {
  Ref<DreamControl> thought;
  world().build([&] {
    thought = group(kStage)->add<DreamControl>();
    thought->dream = group(kStage, {.scale = 2});
    thought->dreamTxt = label(thought->dream, "", 20);
    thought->words = {"a", "b", "c"};
    thought->poses = {group(kStage, {.at = {3, 1}})};
  });
  EXPECT_FALSE(thought->dream->shown());
  std::string words;
  // Six showings are two rounds of the three words, enough to see the second repeat the order of
  // the first.
  for (int time = 0; time < 6; ++time) {
    thought->ShowDream();
    words += thought->dreamTxt->text;
    run(1.2F);
    // The showing before shrank the thought to 0, so its own scale of 2 has to be restored each
    // time.
    EXPECT_EQ(thought->dream->scale().x, 2);
    run(1.3F);
    EXPECT_EQ(thought->dream->scale().x, 0);
  }
  EXPECT_EQ(thought->dream->position(), Vec3(3, 1));
  EXPECT_EQ(words.substr(0, 3), words.substr(3));
  EXPECT_EQ(std::set(words.begin(), words.end()).size(), 3U);
}

TEST_F(CharactersTest, AGradeAppliesEveryListInOrderAndOneThatAListLacksReadsAsTheFirst) {
  for (const auto& [stored, grade] : {std::pair{0, 0}, {1, 1}, {2, 0}, {-3, 0}}) {
    SCOPED_TRACE(stored);
    prefs().setInt("Grade", stored);
    Ref<GradeControl> control;
    world().build([&] {
      control = image(kStage, {})->add<GradeControl>();
      // Stored grade 2 must not reach the third sprite: the other lists hold only two entries, and
      // the grade then counts as 0 for all of them alike.
      control->mySprs = {kSquare, kTall, kFrames[0]};
      // The empty first pose leaves the object where it is, at x 0.
      control->myPoses = {Obj{}, group(kStage, {.at = {1, 0}})};
      control->isVisible = control->isEnable = {true, false};
      control->myClrs = {rgb(0xff0000), rgb(0x00ff00)};
      control->objs = {group(kStage), group(kStage)};
    });
    const Obj object = control->object();
    EXPECT_EQ(object->sprite(), control->mySprs[grade]);
    EXPECT_EQ(object->position().x, static_cast<float>(grade));
    // Grade 1 hides the object itself, and the other lists are applied to it nonetheless.
    EXPECT_EQ(object->shown(), grade == 0);
    EXPECT_EQ(object->get<CanvasGroup>()->interactable, grade == 0);
    EXPECT_EQ(object->get<Image>()->color, control->myClrs[grade]);
    EXPECT_TRUE(control->objs[grade]->shown());
    EXPECT_FALSE(control->objs[1 - grade]->shown());
  }
}

}  // namespace
}  // namespace scenes
