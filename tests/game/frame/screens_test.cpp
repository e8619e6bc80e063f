// The frame's screens, sounds and persistent objects, as the game's own scenes put them together.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "art/ui.h"
#include "game/build_settings.h"
#include "game/frame/exit_panel.h"
#include "game/frame/grown_up_gate.h"
#include "game/frame/panels.h"
#include "game/frame/selection_screens.h"
#include "game/frame/settings_manager.h"
#include "game/frame/sound_bank.h"
#include "game/frame/switch_scene.h"
#include "game/frame/title_screen.h"
#include "scenes/catalogue.h"
#include "scenes/frame/huts.h"
#include "scenes/frame/persistent.h"
#include "support/world_test.h"

namespace scenes {
namespace {

// Keeps the frame's own scenes and replaces the recipes by empty stubs, so that tests can open,
// leave and restart screens without building a dish. Most tests press buttons by name with tapOn,
// then read the persistent managers, the stored preferences or the links the device was asked to
// open. A restart keeps the preferences but begins a new run, which is how remembered choices are
// told from passing ones.
class ScreensTest : public WorldTest {
 protected:
  ScreensTest() {
    scenes = catalogue();
    // The recipes themselves play no role here.
    std::erase_if(scenes.scenes, [](const SceneEntry& scene) { return scene.book() != "frame"; });
    for (const std::string name : {"level1", "level2"}) {
      scenes.scenes.push_back({.id = "sweets/" + name, .name = name, .build = [] {}, .icon = kSquare});
    }
    // A hut of the sweets that has no place of its own in this test.
    scenes.scenes.push_back({.id = "sweets/level6", .name = "level6", .build = [] {}});
    // The world has to start again with the changed list of scenes.
    restart();
  }

  // Gives the settings panel the time to find the audio manager.
  void open(std::string_view id, float wait = 0.4F) {
    world().open(*scenes.byId(id));
    run(wait);
  }
  static void tapOn(std::string_view name, float wait = 0) {
    tap(world().find(name));
    run(wait);
  }
  static Ref<GrownUpGate> gate() { return GrownUpGate::Instance(); }
  // Searches below the gate only, so a button of the same name on the screen behind cannot be
  // picked.
  static void tapOnGate(std::string_view name) { tap(gate()->object()->find(name)); }
  // What a grown-up reads off the gate.
  static std::string gateAnswer() {
    int tens = 0;
    int ones = 0;
    EXPECT_TRUE(gate()->isAsking());
    // Both numbers must be read for a result of 2; the equals sign is not counted. A question such
    // as "40 + 7 =" gives "47".
    EXPECT_EQ(std::sscanf(gate()->question->text.c_str(), "%d + %d =", &tens, &ones), 2) << gate()->question->text;
    return std::to_string(tens + ones);
  }
  static void typeOnGate(std::string_view digits) {
    for (const char digit : digits) tapOnGate(log::join("key ", digit));
  }
  // The default argument is evaluated at each call, so it answers the question that is on the gate
  // at that moment.
  static void answerTheGate(const std::string& digits = gateAnswer()) {
    typeOnGate(digits);
    tapOnGate("tick");
  }
  static Ref<SettingsManager> settings() { return SettingsManager::Instance; }
  static Ref<AudioManager> manager() { return world().findTagged(AudioManager::kTag)[0]->get<AudioManager>(); }
  // Adds up the music voices alone. Silence gives 0, whether no music plays or its volume is 0.
  static float musicHeard() {
    float volume = 0;
    for (const Voice& voice : world().voices()) volume += voice.isMusic ? voice.volume : 0;
    return volume;
  }
};

TEST_F(ScreensTest, TheSoundSwitchStartsFromWhatIsStoredOnEveryScreen) {
  open("frame/title");
  EXPECT_EQ(musicHeard(), 1);
  tapOn("sound");
  // The stored value is 1 when the music is off.
  EXPECT_EQ(prefs().getInt("bgsound"), 1);
  EXPECT_EQ(musicHeard(), 0);

  restart();
  EXPECT_EQ(musicHeard(), 0);
  for (const char* id : {"frame/title", "frame/selection", "frame/sweets"}) {
    open(id);
    EXPECT_EQ(world().find("sound")->sprite(), Sprite(art::ui::buttonMusicOff)) << id;
  }
  tapOn("sound");
  EXPECT_EQ(world().find("sound")->sprite(), Sprite(art::ui::buttonMusicOn));
  // The fallback of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(prefs().getInt("bgsound", -1), 0);
  EXPECT_EQ(musicHeard(), 1);
}

// For the grown-ups, while what is won would be lost at the next start.
TEST_F(ScreensTest, TheTitleTellsWhenNothingCanBeKept) {
  open("frame/title");
  const Obj notice = world().find("progress notice")->child(0);
  EXPECT_FALSE(notice->shown());
  device.keeps = false;
  frames();
  EXPECT_TRUE(notice->shown());
  // The notice must not catch touches meant for what lies below it.
  EXPECT_FALSE(Pointer::hitAt(notice->position().xy()).reacts);
  device.keeps = true;
  frames();
  EXPECT_FALSE(notice->shown());
}

TEST_F(ScreensTest, PlayAndAHutLeaveASecondAfterThePressWithoutCuttingTheirSound) {
  open("frame/title");
  tapOn("play", 0.1F);
  const Ref<AudioSource> touch = SoundManager::Instance()->Audios[0];
  // Gives the playing position of the touch sound, or -1 if no voice plays its clip.
  const auto touchHeard = [&] {
    double position = -1;
    for (const Voice& voice : world().voices()) position = voice.clip == touch->clip ? voice.position : position;
    return position;
  };
  ASSERT_TRUE(touch->isPlaying());
  tapOn("play");
  EXPECT_GT(touchHeard(), 0.1) << "a second press does not start the sound again";
  // 0.9 seconds after the first press the title is still there; at 1.0 it is gone. The second
  // press did not extend the wait.
  run(0.8F);
  EXPECT_EQ(sceneName(), "MainScene");
  run(0.1F);
  EXPECT_EQ(sceneName(), "selection");

  const Obj button = world().find("0");
  // Copied as a string, because the button and its parent belong to the scene that is about to be
  // left.
  const std::string entered = button->parent()->name;
  tap(button);
  EXPECT_EQ(tween::count(button->parent()), 1) << "the hut shakes";
  EXPECT_TRUE(world().find("touch")->get<AudioSource>()->isPlaying());
  run(0.9F);
  EXPECT_EQ(sceneName(), "selection");
  run(0.1F);
  EXPECT_EQ(world().scene()->id, entered);
}

// The panel's music switch and the screens' switch are one stored choice, which comes back at the next start; the
// effects switch lasts for the run.
TEST_F(ScreensTest, TheSettingsShowTheStoredMusicSwitchAndKeepTheEffectsSwitchForTheRun) {
  open("frame/title");
  tapOn("settings", 1);
  tapOn("music");
  tapOn("effects");
  EXPECT_EQ(prefs().getInt("bgsound"), 1);
  run(0.1F);
  EXPECT_EQ(musicHeard(), 0);

  open("frame/selection");
  EXPECT_EQ(settings()->bgmBtn->sprite(), Sprite(art::ui::buttonMusicOff));
  EXPECT_EQ(settings()->soundBtn->sprite(), Sprite(art::ui::buttonSoundOff));
  EXPECT_EQ(world().find("sound")->sprite(), Sprite(art::ui::buttonMusicOff));
  // Each source under the manager has to be muted, except the one that plays the music.
  for (const Obj source : manager()->object()->children()) {
    if (source != manager()->bgmSrc->object()) {
      EXPECT_TRUE(source->get<AudioSource>()->mute) << source->name;
    }
  }

  restart();
  open("frame/title");
  EXPECT_EQ(musicHeard(), 0);
  EXPECT_EQ(settings()->bgmBtn->sprite(), Sprite(art::ui::buttonMusicOff));
  EXPECT_EQ(settings()->soundBtn->sprite(), Sprite(art::ui::buttonSoundOn));
  // Turned on by the screen's switch, it shows on in the panel too.
  tapOn("sound");
  tapOn("settings", 1);
  EXPECT_EQ(settings()->bgmBtn->sprite(), Sprite(art::ui::buttonMusicOn));
  EXPECT_EQ(musicHeard(), 1);
}

TEST_F(ScreensTest, VolumesAndTogglesAreRemembered) {
  open("frame/title");
  tapOn("settings", 1);
  // A tap lands on the middle of the slider and so sets it to half.
  tapOn("music volume");
  tapOn("effects volume");
  tapOn("vibration");
  EXPECT_NEAR(musicHeard(), 0.5F, 0.01F);

  restart();
  // Shorter than the usual wait: the stored music volume has to be heard before the settings panel
  // has found the manager.
  open("frame/selection", 0.1F);
  EXPECT_NEAR(musicHeard(), 0.5F, 0.01F);
  run(0.3F);
  EXPECT_NEAR(settings()->soundSlider->value(), 0.5F, 0.01F);
  EXPECT_NEAR(manager()->dropSrc->volume, 0.5F, 0.01F);
  // The effects slider does not reach this source, which keeps its full volume.
  EXPECT_EQ(manager()->starSrc->volume, 1);
  EXPECT_FALSE(settings()->VibrateToggle->isOn());
  EXPECT_TRUE(settings()->TutorialToggle->isOn());
}

TEST_F(ScreensTest, StoredVolumesOutOfRangeAreClampedAlsoWithoutSliders) {
  // Both lie outside 0 to 1, one on each side, and have to end up at the nearer limit.
  prefs().setFloat("BGMVolume", 7);
  prefs().setFloat("SoundVolume", -2);
  open("frame/consent");
  EXPECT_EQ(manager()->bgmSrc->volume, 1);
  EXPECT_EQ(manager()->dropSrc->volume, 0);
}

TEST_F(ScreensTest, TheGearIgnoresPressesWhileItTurns) {
  open("frame/title");
  tapOn("settings", 0.2F);
  // The angle runs down from 360, so a value above 270 shows the start of a clockwise turn.
  EXPECT_GT(settings()->settingsBtn->angle(), 270) << "clockwise";
  // Comes while the gear turns. If it counted, the panel would be closed again by the time it is
  // checked.
  tapOn("settings", 1.5F);
  EXPECT_TRUE(settings()->btnsMask->active());
  tapOn("done", 0.7F);
  // Closing takes between 0.7 and 0.9 seconds, and the mask stays up until then.
  EXPECT_TRUE(settings()->btnsMask->active());
  run(0.2F);
  EXPECT_FALSE(settings()->btnsMask->active());
}

TEST_F(ScreensTest, TheFacadeIsSilentAtFirstAndStopsOnlySomeSounds) {
  open("frame/consent", 0.25F);
  // After 0.25 seconds the facade has not yet found the manager, so the call does nothing. A
  // further 0.1 seconds is enough.
  settings()->DropSnd();
  EXPECT_FALSE(manager()->dropSrc->isPlaying());
  run(0.1F);
  const std::size_t before = world().voices().size();
  settings()->DropSnd();
  for (int twice = 0; twice < 2; ++twice) {
    SettingsManager::play(&SettingsManager::PlayAtOnce, 0);
    SettingsManager::play(&SettingsManager::PlayParticleSnd, 0);
  }
  // The drop gives one voice, the two one-shots two, and the particle sound one, because its
  // second call replaces the first: four in all.
  EXPECT_EQ(world().voices().size(), before + 4) << "one-shots overlap, particle sounds restart";
  settings()->StopSounds();
  // Only the drop goes on; the one-shots and the particle sound are stopped.
  EXPECT_EQ(world().voices().size(), before + 1);
  EXPECT_TRUE(manager()->dropSrc->isPlaying());
}

TEST_F(ScreensTest, SoundCallsWithNothingBehindThemLetTheCallerGoOn) {
  open("frame/title");
  const Ref<SoundManager23> bank = group(kStage)->add<SoundManager23>();
  bank->SpeakingSound = audio(kStage, {});
  // The bank has a source but no clips to choose from, and that must not throw.
  EXPECT_NO_THROW(SoundManager23::cheer());
  bank->SpeakingSoundClips = {kBeep};
  SoundManager23::cheer();
  EXPECT_TRUE(bank->SpeakingSound->isPlaying());

  // The stub scene brings no sound bank of its own, so these calls have nothing from the screen to
  // play on.
  open("sweets/level1");
  EXPECT_NO_THROW(SoundManager23::cheer());
  EXPECT_NO_THROW(SoundManager23::play(&SoundManager23::mixSpeakSound));
  EXPECT_NO_THROW(SettingsManager::play(&SettingsManager::DropSnd));
}

TEST_F(ScreensTest, TheBackKeyAsksInAnySceneAndOnlyLeaveQuits) {
  open("sweets/level1");
  touch(InputEvent::Kind::back, {});
  tapOn("Stay");
  const Obj question = ExitPanel::Instance()->object()->child(ExitPanel::kDialogChild);
  // After "Stay" the question is still an active object, but it has moved out of the camera's
  // view. Checking its active flag alone would not show that it was dismissed.
  EXPECT_TRUE(question->active());
  EXPECT_FALSE(question->get<Image>()->bounds().overlaps(world().camera().view()));
  EXPECT_FALSE(world().wantsToQuit());

  open("frame/selection");
  touch(InputEvent::Kind::back, {});
  // A second press of the back key does not put the question away.
  touch(InputEvent::Kind::back, {});
  tapOn("home", 0.1F);
  EXPECT_EQ(sceneName(), "selection") << "the question blocks the screen behind it";
  tapOn("Leave");
  EXPECT_TRUE(world().wantsToQuit());
}

TEST_F(ScreensTest, LaterCopiesOfThePersistentObjectsRemoveThemselves) {
  const Ref<AudioManager> first = manager();
  const Ref<ExitPanel> panel = ExitPanel::Instance();
  const Ref<FlowerParticle> flowers = flowerShower();
  const std::size_t objects = world().roots().size();
  // Adds a second copy of each beside the one that persists. After one frame the number of root
  // objects must be what it was.
  world().build([] {
    group(kStage, {.tag = "Audio"})->add<AudioManager>();
    group(kStage, {.tag = "Respawn"})->add<FlowerParticle>();
    group(kStage)->add<ExitPanel>();
    group(kStage)->add<GrownUpGate>();
  });
  frames();
  EXPECT_EQ(world().roots().size(), objects);
  open("frame/title");
  // The references are still valid after a change of scene, so it was the first copies that
  // stayed.
  EXPECT_TRUE(first && panel && flowers);
}

TEST_F(ScreensTest, TheSweetsShowTheirHandOnceAndStoreTheStageOfTheLevelEntered) {
  open("frame/sweets", 1.6F);
  // Only the two levels with an icon get a hut. The sixth has none and takes no place.
  EXPECT_EQ(selection1::Instance()->selecHuts.count(), 2);
  EXPECT_FALSE(selection1::Instance()->handPointer->active());
  run(0.2F);
  EXPECT_TRUE(selection1::Instance()->handPointer->active());

  // Three seconds is well past the moment at which the hand came on the first visit, so its
  // absence means that it is not shown again.
  open("frame/sweets", 3);
  EXPECT_FALSE(selection1::Instance()->handPointer->active());
  tap(selection1::Instance()->selecHuts[1]);
  EXPECT_EQ(sceneName(), "level2");
  // The hut at index 1 leads to level2 and stores a 2.
  EXPECT_EQ(prefs().getInt("cakeBaked"), 2);

  open("frame/sweets");
  selection1::Instance()->GoToLevel6();
  // This way out stores no stage, so the value of the last hut remains.
  EXPECT_EQ(prefs().getInt("cakeBaked"), 2);
}

TEST_F(ScreensTest, ADishHasTheSameHutOnTheHubAndOnTheSweetsPage) {
  // A dish first on the hub that comes later on the sweets page.
  scenes.scenes.insert(std::ranges::find(scenes.scenes, "sweets/level1", &SceneEntry::id),
                       {.id = "sweets/level5", .name = "level5", .build = [] {}, .icon = kSquare});
  // The list changed after the fixture had started the world, so the world starts once more.
  restart();
  open("frame/selection");
  // The transparent comparison allows the lookup by string view further down.
  std::map<std::string, Sprite, std::less<>> onHub;
  for (const Obj hut : world().find("screen")->get<selection>()->huts) onHub[hut->name] = hut->child(0)->sprite();

  open("frame/sweets");
  // The sweets page goes by level, whereas level5 now comes first in the catalogue. Roofs chosen
  // by position on each page would therefore disagree.
  const std::string_view shown[] = {"sweets/level1", "sweets/level2", "sweets/level5"};
  ASSERT_EQ(selection1::Instance()->selecHuts.count(), std::ssize(shown));
  for (int stall = 0; stall < std::ssize(shown); ++stall) {
    const Sprite roof = selection1::Instance()->selecHuts[stall]->find("hut")->sprite();
    EXPECT_EQ(roof, onHub.find(shown[stall])->second) << shown[stall];
    if (stall > 0) {
      EXPECT_NE(roof, selection1::Instance()->selecHuts[stall - 1]->find("hut")->sprite()) << "neighbours differ";
    }
  }
}

TEST_F(ScreensTest, OfTwoQuickSceneSwitchesTheSecondWins) {
  open("frame/consent");
  const Ref<SwitchSceneCS> change = settings()->object()->get<SwitchSceneCS>();
  change->LoadLevel("level1");
  run(0.2F);
  change->LoadLevel("level2");
  run(0.15F);
  // Checked 0.15 seconds after the second request and 0.35 after the first: the later name
  // decides.
  EXPECT_EQ(sceneName(), "level2");
}

TEST_F(ScreensTest, TheStoreLinksNameThisGameAndItsPublisher) {
  open("frame/title");
  tapOn("learn more", 0.5F);
  tapOn("Rate this game");
  answerTheGate();
  open("frame/sweets");
  tapOn("learn more", 0.5F);
  tapOn("Rate this game");
  answerTheGate();
  tapOn("More games", 0.5F);
  // Leads to the gate and not yet to the link, which is why the device still counts two.
  tapOn("Open the store");
  EXPECT_EQ(device.urls.size(), 2U) << "not before the gate is answered";
  answerTheGate();

  const std::string address(game::settings::kStoreAddress);
  const std::string details = "details?id=" + std::string(game::settings::kAppIdentifier);
  ASSERT_EQ(device.urls.size(), 3U);
  EXPECT_EQ(device.urls[0], address + "/store/apps/" + details);
  // The same button uses the market address on the sweets page and the store address on the title.
  EXPECT_EQ(device.urls[1], std::string(game::settings::kMarketAddress) + details);
  std::string publisher(game::settings::kPublisher);
  // The publisher's name goes into a query, so its spaces have to be written as plus signs.
  std::ranges::replace(publisher, ' ', '+');
  EXPECT_THAT(device.urls[2], testing::StartsWith(address + "/store/apps/developer?id=" + publisher + "&"));
  EXPECT_THAT(device.urls[2], testing::EndsWith("&hl=en_US"));
  EXPECT_THAT(device.urls[2], testing::Not(testing::HasSubstr(" ")));
}

TEST_F(ScreensTest, TheGrownUpGateOpensItsLinkForTheRightAnswerAlone) {
  // Opens the title anew for each attempt, so an attempt starts with an open gate and no digits
  // from the one before.
  const auto ask = [this] {
    open("frame/title");
    tapOn("learn more", 0.5F);
    tapOn("Rate this game");
    EXPECT_TRUE(gate()->isAsking());
  };
  const std::pair<std::string, std::function<void()>> wrong[] = {
      {"a sum off by one", [] { answerTheGate(std::to_string(std::stoi(gateAnswer()) + 1)); }},
      {"a digit too many", [] { answerTheGate(gateAnswer() + gateAnswer()[0]); }},
      {"the backdrop",
       [] {
         // A corner of the screen, away from the gate's own buttons.
         tap(Vec3{-8, 4.5F});
       }},
      {"the close button", [] { tapOnGate("close"); }},
      {"a change of scene", [] { world().loadScene("selection"); }},
  };
  for (const auto& [what, attempt] : wrong) {
    ask();
    attempt();
    // Leaves a wrong answer the time to be refused and the gate the time to close.
    run(0.6F);
    EXPECT_FALSE(gate()->isAsking()) << what;
    EXPECT_THAT(device.urls, testing::IsEmpty()) << what;
  }

  ask();
  // The right digits alone must not open the link, even after a second's wait.
  typeOnGate(gateAnswer());
  run(1);
  EXPECT_THAT(device.urls, testing::IsEmpty()) << "not before the tick";
  tapOnGate("tick");
  EXPECT_THAT(device.urls, testing::ElementsAre(testing::EndsWith(game::settings::kAppIdentifier)));
  EXPECT_FALSE(gate()->isAsking());
}

TEST_F(ScreensTest, TwoFingersOnTheGateWipeTheAnswerAndVoidTheirKeys) {
  open("frame/title");
  tapOn("learn more", 0.5F);
  tapOn("Rate this game");
  const std::string answer = gateAnswer();
  // One correct digit is entered first, so there is something to be wiped when two fingers touch
  // the pad.
  tapOnGate(log::join("key ", answer[0]));
  EXPECT_EQ(gate()->slots[0]->text, answer.substr(0, 1));

  // The second digit, pressed while another finger rests on a key, does not count, and the first is gone.
  const Vec3 second = gate()->object()->find(log::join("key ", answer[1]))->position();
  // This finger stays down, so the key pressed by the second finger falls within a touch of two.
  press(gate()->object()->find("key 5")->position(), 1);
  press(second, 2);
  release(second, 2);
  EXPECT_EQ(gate()->slots[0]->text, "");
  EXPECT_EQ(gate()->slots[1]->text, "");
  release(gate()->object()->find("key 5")->position(), 1);
  EXPECT_TRUE(gate()->isAsking());

  // The gate must still be open and take the whole answer from its first digit.
  answerTheGate();
  EXPECT_EQ(device.urls.size(), 1U) << "with every finger off, the pad takes keys again";
}

// A child who cannot read drums on the keys, slaps them with two hands, taps all over the screen and, whenever the
// gate closes, goes straight back to the button that brought it up. For two minutes nothing opens.
TEST_F(ScreensTest, AToddlerMashingTheGateOpensNothing) {
  open("frame/title");
  tapOn("learn more", 0.5F);
  tapOn("Rate this game");
  List<Obj> keys;
  for (const std::string name : {"close", "tick"}) keys.push_back(gate()->object()->find(name));
  for (int digit = 0; digit <= 9; ++digit) keys.push_back(gate()->object()->find(log::join("key ", digit)));
  // A fixed seed gives the same presses in each run, so a failure can be repeated.
  Random random(2024);
  const auto anyKey = [&] { return random.pick(keys)->position(); };
  int asked = 0;
  int keysHit = 0;
  // The two minutes are world time, counted by the frames that are run.
  const double end = world().time() + 120;
  while (world().time() < end) {
    if (!gate()->isAsking()) {
      // A finger that came down on the learn panel as the gate closed may have opened a panel over it: put that away.
      for (const std::string panel : {"BigAd", "Moregame"}) {
        if (world().find(panel)) world().find("panels")->get<game::PanelHandler>()->HidePanel(panel);
      }
      tapOn("Rate this game");
      ++asked;
      // Goes back to the top to see whether the gate has opened, before anything is pressed on it.
      continue;
    }
    switch (random.below(4)) {
      case 0:
        // Anywhere on the screen, which includes the backdrop and whatever lies outside the keys.
        tap(Vec3{random.between(-8.8F, 8.8F), random.between(-5, 5)});
        break;
      case 1:
        tap(anyKey());
        ++keysHit;
        break;
      case 2: {
        const Vec3 left = anyKey();
        const Vec3 right = anyKey();
        // Both fingers are down before either is lifted, and the keys they hit may be the same.
        press(left, 1);
        press(right, 2);
        release(left, 1);
        release(right, 2);
        keysHit += 2;
        break;
      }
      default: {
        const Obj key = random.pick(keys);
        // Two to six taps on one key, cut short as soon as the gate closes.
        for (int drum = 2 + random.below(5); drum > 0 && gate()->isAsking(); --drum, ++keysHit) tap(key);
      }
    }
    // A pause of one to six frames, so presses also fall into the gate's animations.
    frames(1 + random.below(6));
  }
  EXPECT_THAT(device.urls, testing::IsEmpty());
  // These two counts guard the result above: no link would prove little if the gate had hardly
  // been asked or its keys hardly hit.
  EXPECT_GT(asked, 200);
  EXPECT_GT(keysHit, 1000);
}

// Presses that fall at random on the gate's twelve buttons, each ask until it closes, get through at most one ask in
// ten thousand; with an answer of two digits, one in about seventeen hundred did.
TEST_F(ScreensTest, RandomPressesGetPastTheGateAtMostOnceInTenThousandAsks) {
  open("frame/title");
  Random random(77);
  constexpr int kAsks = 100'000;
  constexpr int kPressesAnAsk = 5;
  for (int ask = 1; ask <= kAsks; ++ask) {
    // Asks the gate directly, since going through the panels a hundred thousand times would take
    // far longer. Each call starts a new question, also when the last one is still open after five
    // presses.
    gate()->Ask("https://example.org/");
    for (int press = 0; press < kPressesAnAsk && gate()->isAsking(); ++press) {
      // 0 to 9 are the digit keys, 10 is the tick and 11 the close button, all equally likely.
      const int button = random.below(12);
      if (button == 10) {
        gate()->Tick();
      } else if (button == 11) {
        gate()->Close();
      } else {
        gate()->Key(button);
      }
    }
    if (ask % 1000 == 0) run(0.6F);  // the refusals shake their heads and close
  }
  // With 100,000 asks this allows ten links at most.
  EXPECT_LE(std::ssize(device.urls), kAsks / 10'000);
}

TEST_F(ScreensTest, ABookOfUpToTwentyFourHutsFitsItsPageInTargetsLargeEnough) {
  for (int count = 1; count <= 24; ++count) {
    std::vector<Rect> taken;
    for (const Obj plot : plots(group(kStage), count, kHutSize)) {
      // Taken in by 1 on each side, so that huts which merely touch, or differ by rounding, do not
      // count as overlapping.
      const Rect area = Rect::around(plot->position().xy(), kHutSize * plot->scale().x).grown(-1);
      EXPECT_GE(area.size().x, 116) << count;
      // Cutting the area to the canvas changes nothing only if it lies wholly inside.
      EXPECT_EQ(area.cutTo(Rect::around({}, kCanvasSize)), area) << count;
      for (const Rect& other : taken) EXPECT_FALSE(area.overlaps(other)) << count;
      taken.push_back(area);
    }
  }
}

TEST_F(ScreensTest, TheHubKeepsEachFamilyOfHutsTogetherInOrderAndClearOfEachOtherAndOfTheArrows) {
  const Vec2 hutSize = kHutSize * kHubHutScale;
  const Rect arrows[] = {Rect::around({-570, -30}, {126, 126}), Rect::around({570, -30}, {126, 126})};
  // Each list is one book and each number the size of a family. The lists cover a single hut,
  // mixed and equal sizes, many families of one, a family of 30 and a book without any.
  const std::vector<std::vector<int>> books = {
      {1}, {3, 2, 6, 9, 1, 3, 3, 4, 5, 1}, {6, 6, 6}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {7, 7}, {30, 2}, {}};
  for (const std::vector<int>& sizes : books) {
    const std::vector<HutPage> pages = hutPages(sizes);
    // The last page on which a family was seen, or -1 while it has not been placed.
    std::vector<int> pageOf(sizes.size(), -1);
    std::vector<int> placed(sizes.size());
    for (int page = 0; page < std::ssize(pages); ++page) {
      std::vector<Rect> taken;
      ASSERT_EQ(pages[page].families.size(), pages[page].places.size());
      for (int place = 0; place < std::ssize(pages[page].places); ++place) {
        const int family = pages[page].families[place];
        const Rect area = Rect::around(pages[page].places[place], hutSize).grown(-1);
        EXPECT_EQ(area.cutTo(kHubGround), area) << family;
        for (const Rect& arrow : arrows) EXPECT_FALSE(area.overlaps(arrow)) << family;
        for (const Rect& other : taken) EXPECT_FALSE(area.overlaps(other)) << family;
        taken.push_back(area);
        // A family stands side by side, on its first page unless it is too large for any.
        if (pageOf[family] >= 0 && sizes[family] <= kHubRows * kHubRowLength) {
          EXPECT_EQ(pageOf[family], page);
        }
        if (pageOf[family] < 0 && family > 0) {
          // When a family appears for the first time, the one before it must have been placed
          // already.
          EXPECT_GE(pageOf[family - 1], 0) << "in order";
        }
        if (place > 0 && pages[page].families[place - 1] == family &&
            pages[page].places[place - 1].y == pages[page].places[place].y) {
          // Neighbours of one family in the same row stand one hut width and a gap of 10 apart. A
          // step to the next row is left out by the comparison of heights.
          EXPECT_NEAR(pages[page].places[place].x - pages[page].places[place - 1].x, hutSize.x + 10, 1);
        }
        // Set after the checks above, which need the page as it was before this hut.
        pageOf[family] = std::max(pageOf[family], page);
        ++placed[family];
      }
      // No page may be empty, so a book without families gets no page at all.
      EXPECT_FALSE(taken.empty());
    }
    EXPECT_EQ(placed, sizes) << "every hut once";
  }
  // These families add up to 37 huts, one more than three dozen, hence the fourth page.
  EXPECT_EQ(hutPages({3, 2, 6, 9, 1, 3, 3, 4, 5, 1}).size(), 4U) << "a page for each dozen or so";
  EXPECT_GE(kHutSize.x * kHubHutScale, 116) << "a comfortable size for a small finger";
}

TEST_F(ScreensTest, AutoResolutionZoomsOutFurtherOnlyForAScreenTwiceAsHighAsWide) {
  // 2400 by 1080 is about 2.2 times as high as wide and gets the larger view, while 1920 by 1080
  // is about 1.8 and does not. A width of 0 must not pass for an endlessly high screen.
  const std::pair<Vec2, float> cases[] = {
      {{1080, 1920}, 6.4F}, {{1080, 2400}, 7.6F}, {{0, 2400}, 6.4F}, {{1280, 720}, 6.4F}};
  for (const auto& [screen, size] : cases) {
    world().screenSize = screen;
    // Set to a value that no row expects, so each result comes from the component and not from the
    // row before.
    world().camera().size = 5;
    world().build([] { group(kStage)->add<AutoResolution>(); });
    EXPECT_EQ(world().camera().size, size);
  }
}

}  // namespace
}  // namespace scenes
