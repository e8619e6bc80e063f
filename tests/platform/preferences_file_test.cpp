/*
 * Exercises loading and saving of preferences against real files, permissions, locks and
 * processes. The fixture gives each test a folder, a captured log and a set of values; a test
 * stores text by hand or saves through a PreferencesFile, then reads the result back with a fresh
 * one or as raw text. Where a test needs another user, a rival copy of the game or a sudden death,
 * it forks: what the child changes in memory stays there, so the parent judges by the files, the
 * exit status or a pipe. Permissions taken from a folder are given back before the fixture removes
 * it.
 */
#include "platform/preferences_file.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/log.h"
#include "platform/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::Preferences;
using testing::HasSubstr;

class PreferencesOnDisk : public testing::Test {
 protected:
  PreferencesOnDisk() { fs::create_directories(folder); }
  ~PreferencesOnDisk() override { fs::remove_all(folder); }

  // Goes through a new PreferencesFile, so the values come from the disk and not from what the
  // file under test remembers.
  Preferences reload() const { return PreferencesFile(path).load(); }
  static std::string textOf(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  // The process number keeps test programs that run side by side apart. This must stay above path,
  // which is built from it, as members are initialised in the order they are declared.
  const fs::path folder = fs::path(testing::TempDir()) / ("tiny-whisk-" + std::to_string(getpid()));
  const fs::path path = folder / "preferences.json";
  engine::log::Capture log;
  Preferences preferences;
};

// The first saveSoon is written at once, the one 20ms later is held back, and the one at 900ms
// writes all that has gathered. The values are picked to lose their type easily: 1 as a float
// could come back as an int, and "1100" as a number.
TEST_F(PreferencesOnDisk, KeepValuesAndTheirTypesAndAreSavedWithinASecond) {
  PreferencesFile file(path);
  const auto start = Clock::now();
  preferences.setInt("coins", -12);
  file.saveSoon(preferences, start);
  preferences.setFloat("whole", 1);
  preferences.setFloat("volume", 0.3F);
  preferences.setString("level", "1100");
  file.saveSoon(preferences, start + 20ms);
  file.waitForTheWriter();
  // Only coins is there: the three values set since the first save were still waiting at 20ms.
  EXPECT_EQ(reload().values().size(), 1);
  file.saveSoon(preferences, start + 900ms);
  file.waitForTheWriter();
  EXPECT_EQ(reload().values(), preferences.values());
}

TEST_F(PreferencesOnDisk, ADamagedFileIsKeptAside) {
  // The last one nests 200000 deep, which would exhaust the stack of a reader that calls itself
  // for each bracket.
  const std::array<std::string, 5> damaged{"", R"({"coins": 1)", "\xff\x01rubbish", "[1]", std::string(200000, '[')};
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    std::ofstream(path) << damaged[i];
    EXPECT_TRUE(reload().values().empty());
    EXPECT_FALSE(exists(path));
    // Names do not clash: the first file goes to .damaged, the second to .damaged-2 and the fifth
    // to .damaged-5, so an earlier damaged file is not overwritten.
    const fs::path aside = path.string() + ".damaged" + (i ? "-" + std::to_string(i + 1) : "");
    EXPECT_TRUE(exists(aside) && textOf(aside) == damaged[i]) << i;
  }
  EXPECT_EQ(log.lines.size(), damaged.size());
}

// Another version of the game, or a parent's own hand, may have stored them.
TEST_F(PreferencesOnDisk, ValuesOfNoUsableTypeAreLeftOutButWrittenBackAsTheyWere) {
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  const std::vector<std::string> kept{
      R"("a": true)",      R"("b": null)",      R"("f": [1, {"g": "\u00e9"}])", R"("h": {"i": [], "j": false})",
      R"("unknown": 0.1)", R"("deep": )" + deep};
  std::ofstream stored(path);
  // The first member opens the object and the others follow a comma, so the brace is written just
  // once.
  for (const std::string& member : kept) stored << (&member == &kept.front() ? "{" : ",\n ") << member;
  stored << R"(, "coins": 3})";
  stored.close();

  PreferencesFile file(path);
  preferences = file.load();
  // The type follows from the number as stored: 3 becomes an int and 0.1 a float. The other
  // members have no type that Preferences holds, so they are absent here and must still turn up in
  // the saved text.
  EXPECT_EQ(preferences.values(), (Preferences::Values{{"coins", 3}, {"unknown", 0.1F}}));
  preferences.setInt("coins", 4);
  preferences.setString("new", "x");
  file.save(preferences);
  const std::string saved = textOf(path);
  for (const std::string& member : kept) EXPECT_THAT(saved, HasSubstr(member)) << member.substr(0, 20);
  EXPECT_THAT(saved, HasSubstr(R"("coins": 4)"));
  EXPECT_EQ(reload().values(), (Preferences::Values{{"coins", 4}, {"new", "x"}, {"unknown", 0.1F}}));
}

// One bad byte or number spoils only its own member; the rest of the file is read, and none of it is lost.
TEST_F(PreferencesOnDisk, AMemberThatCannotBeReadLeavesTheOthersReadable) {
  // Bad UTF-8 in a value, in a name and inside a list, then a bare word that is not JSON. The
  // commas between them still tell where each member ends.
  const std::vector<std::string> unreadable{"\"name\": \"\xff\"", "\"\xfe\": 1", "\"list\": [1, \"\xff\"]",
                                            "\"word\": rubbish"};
  std::ofstream stored(path);
  for (const std::string& member : unreadable) stored << (&member == &unreadable.front() ? "{" : ",\n ") << member;
  stored << R"(, "TotalCoins": 777})";
  stored.close();

  PreferencesFile file(path);
  preferences = file.load();
  EXPECT_EQ(preferences.values(), (Preferences::Values{{"TotalCoins", 777}}));
  EXPECT_FALSE(fs::exists(path.string() + ".damaged"));
  preferences.setInt("TotalCoins", 778);
  file.save(preferences);
  const std::string saved = textOf(path);
  for (const std::string& member : unreadable) EXPECT_THAT(saved, HasSubstr(member)) << member;
  EXPECT_EQ(reload().getInt("TotalCoins"), 778);
}

// Written by hand, or by another version of the game.
TEST_F(PreferencesOnDisk, ANumberIsReadAsNearAsItsTypeHoldsItAndKeptAsItWasBeforeItIsWrittenOver) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  struct Case {
    std::string stored;
    int read;
    bool exact;
  };
  // Numbers beyond an int stop at its nearest end. 2147483648 is one more than an int holds,
  // 9223372036854775808 one more than 64 signed bits hold, and 1e400 is too large even for a
  // double. 42.0 and 4.2e1 are exactly 42, so they count as read without loss.
  const Case cases[] = {{"42", 42, true},
                        {"42.0", 42, true},
                        {"4.2e1", 42, true},
                        {"2147483648", kMost, false},
                        {"9223372036854775808", kMost, false},
                        {"-9223372036854775809", kLeast, false},
                        {"1e300", kMost, false},
                        {"1e400", kMost, false},
                        {"-1e400", kLeast, false}};
  for (const Case& item : cases) {
    // A copy left by the case before would otherwise pass for one made by this case.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string text = "{\"TotalCoins\": " + item.stored + ", \"level\": \"10\"}";
    std::ofstream(path) << text;
    log.lines.clear();
    PreferencesFile file(path);
    preferences = file.load();
    EXPECT_EQ(preferences.getInt("TotalCoins"), item.read) << item.stored;
    EXPECT_EQ(log.contains("cannot be read as they were written"), !item.exact) << item.stored;

    preferences.setInt("TotalCoins", 5);
    file.save(preferences);
    EXPECT_EQ(reload().getInt("TotalCoins"), 5);
    EXPECT_EQ(reload().getString("level"), "10");
    const fs::path asItWas = path.string() + ".as-it-was";
    // Only a number that could not be held exactly leaves a copy of the old text, since saving
    // would lose it for good.
    EXPECT_EQ(fs::exists(asItWas), !item.exact) << item.stored;
    if (!item.exact) {
      EXPECT_EQ(textOf(asItWas), text);
    }
  }
}

// With the cause, so that a grown-up can mend it.
TEST_F(PreferencesOnDisk, AnUnwritablePlaceIsLoggedOnceWithWhy) {
  std::ofstream(folder / "file") << "x";
  // A place that is a folder locks the folder above it: that must be this test's own, not the shared temporary
  // folder, which another test or a running game may hold at the same moment.
  const fs::path inner = folder / "inner";
  fs::create_directories(inner);
  // The first has a plain file where a folder is needed, the second is itself a folder, and the
  // third is the empty path that preferencesPathAmong returns when it finds no place.
  const std::pair<fs::path, std::string> places[] = {
      {folder / "file/under", "Not a directory"}, {inner, "it is a folder"}, {{}, "there is no place"}};
  for (const auto& [place, why] : places) {
    log.lines.clear();
    PreferencesFile file(place);
    preferences = file.load();
    for (const int coins : {1, 2}) {
      preferences.setInt("coins", coins);
      file.save(preferences);
    }
    // One line stands for the load and both saves, so a game that saves often does not fill the
    // log with the same complaint.
    ASSERT_EQ(log.lines.size(), 1) << place;
    EXPECT_THAT(log.lines[0].text, HasSubstr(why));
    EXPECT_FALSE(file.keeps());
  }
  EXPECT_EQ(textOf(folder / "file"), "x");
}

// As an ordinary user, to whom permissions apply: in a process of its own, if this one is root.
void asOrdinaryUser(const std::function<void()>& check) {
  if (geteuid() != 0) return check();
  constexpr uid_t kNobody = 65534;
  // The child gets a copy of the test, including any failure so far, which HasFailure would then
  // report as its own. Values set inside check do not come back to the parent.
  const pid_t user = fork();
  ASSERT_GE(user, 0);
  if (user == 0) {
    // The order matters: changing groups needs root's rights, which setuid gives up for good, so
    // it comes last.
    const bool dropped = setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
    if (dropped) check();
    // _exit runs no destructors, so the child does not remove the folder the parent still needs,
    // nor go on to the remaining tests. Status 2 means the user could not be changed, 1 that a
    // check failed.
    _exit(!dropped ? 2 : testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(user, &status, 0);
  // A child that died of a signal has no exit status, and fails both expectations.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "cannot become an ordinary user";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "as an ordinary user";
}

TEST_F(PreferencesOnDisk, AFileThatCannotBeReadIsLeftAsItIs) {
  std::ofstream(path) << R"({"TotalCoins": 1234})";
  fs::permissions(path, fs::perms::none);
  // The folder is the user's, who could move the file.
  if (geteuid() == 0) {
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
  }
  asOrdinaryUser([&] {
    PreferencesFile file(path);
    preferences = file.load();
    EXPECT_TRUE(preferences.values().empty());
    for (const int coins : {1, 2}) {
      preferences.setInt("TotalCoins", coins);
      file.save(preferences);
    }
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_THAT(log.lines[0].text, HasSubstr("cannot be read (Permission denied)"));
  });
  EXPECT_EQ(textOf(path), R"({"TotalCoins": 1234})");
  // Neither a draft nor a copy set aside may lie beside the file.
  for (const auto& entry : fs::directory_iterator(folder)) EXPECT_EQ(entry.path(), path);
}

// Left to root after a run as root, or in a home that is read-only: the coins stored there are still the family's.
TEST_F(PreferencesOnDisk, AreReadWhereTheyAreStoredEvenIfNothingCanBeSavedThere) {
  const fs::path home = folder / "home";
  const fs::path stored = home / ".local/share/tiny-whisk/preferences.json";
  fs::create_directories(stored.parent_path());
  std::ofstream(stored) << R"({"TotalCoins": 777})";
  fs::create_directories(folder / "tmp");
  // Open to all, so the ordinary user could write here; that it is empty at the end shows that it
  // was passed over, not that it was out of reach.
  fs::permissions(folder / "tmp", fs::perms::all);
  const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec;
  // Files in the folder can be opened, but none can be created, renamed or removed there.
  fs::permissions(stored.parent_path(), readOnly);
  asOrdinaryUser([&] {
    EXPECT_EQ(preferencesPathAmong({.home = home, .temporary = folder / "tmp"}), stored);
    EXPECT_TRUE(log.contains("can be read but not saved"));
    PreferencesFile file(stored);
    preferences = file.load();
    EXPECT_EQ(preferences.getInt("TotalCoins"), 777);
    // Known before the first save is tried, so the game can tell early that nothing will be kept.
    EXPECT_FALSE(file.keeps());
    preferences.setInt("TotalCoins", 778);
    file.save(preferences);
    EXPECT_TRUE(log.contains("cannot be saved")) << "with the reason";
    EXPECT_TRUE(log.contains("(Permission denied)"));
  });
  // An ordinary user could not remove the file from a read-only folder, and the fixture's clean-up
  // would fail.
  fs::permissions(stored.parent_path(), fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(folder / "tmp"));
}

// A folder that cannot be opened cannot be locked, and so two copies could not be kept apart.
TEST_F(PreferencesOnDisk, CannotBeClaimedInAFolderThatCannotBeLocked) {
  // Files can still be created in it by name, but opening the folder itself needs the right to
  // read.
  fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
  }
  asOrdinaryUser([&] {
    PreferencesFile file(path);
    EXPECT_EQ(file.claim(), PreferencesFile::Claim::impossible);
    EXPECT_THAT(file.whyUnclaimed(), HasSubstr("Permission denied"));
  });
  fs::permissions(folder, fs::perms::owner_all);
}

// Whichever copy saved last would wipe what the other had won.
TEST_F(PreferencesOnDisk, AreWrittenByOneCopyOfTheGameAtATime) {
  // Through this pipe the child tells that it has made its claim; without it the parent might
  // claim first.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    PreferencesFile file(path);
    const char claimed = file.claim() == PreferencesFile::Claim::ours ? 'y' : 'n';
    // Stays alive, and so keeps its claim, until the parent kills it.
    if (write(ready[1], &claimed, 1) == 1) pause();
    _exit(1);
  }
  char claimed = 0;
  ASSERT_EQ(read(ready[0], &claimed, 1), 1);
  EXPECT_EQ(claimed, 'y');

  PreferencesFile second(path);
  EXPECT_EQ(second.claim(), PreferencesFile::Claim::another);
  preferences.setInt("TotalCoins", 1);
  second.save(preferences);
  EXPECT_FALSE(exists(path));
  EXPECT_TRUE(log.contains("Another copy"));

  // The first is killed, and leaves its lock behind on the disk: that keeps nobody out.
  kill(first, SIGKILL);
  // The lock goes only when the process has ended, so the claim below must wait for that.
  waitpid(first, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  // This PreferencesFile lasts for one statement and lets go of its claim at the end of it, so
  // that second, refused before, can claim on its next save.
  EXPECT_EQ(PreferencesFile(path).claim(), PreferencesFile::Claim::ours);
  second.save(preferences);
  EXPECT_EQ(reload().getInt("TotalCoins"), 1);
}

// A slow disk holds up the writer alone: the frame that hands it the values goes on at once, and the last save waits
// until what was won last is on the disk.
TEST_F(PreferencesOnDisk, AreSavedBesideTheGameInTheOrderTheyChanged) {
  PreferencesFile file(path);
  ASSERT_EQ(file.claim(), PreferencesFile::Claim::ours);
  // Nothing is written through it until someone reads the other end, a moment later.
  const fs::path draft = folder / ("preferences.json.new-" + std::to_string(getpid()));
  // Opening a pipe for writing blocks until it is opened for reading, which makes it a slow disk.
  // It is made after the claim, which clears away old drafts, and it must bear the very name the
  // writer gives its draft.
  ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
  std::thread disk([&] {
    std::this_thread::sleep_for(300ms);
    std::ifstream slowly(draft);
    while (slowly.get() != EOF) continue;
  });

  const auto start = Clock::now();
  for (const int coins : {1, 2}) {
    preferences.setInt("TotalCoins", coins);
    const auto before = Clock::now();
    // The times passed are a second apart, so neither save is held back for coming too soon,
    // though only some 50ms really go by.
    file.saveSoon(preferences, start + coins * 1s);
    EXPECT_LT(Clock::now() - before, 50ms) << coins;
    std::this_thread::sleep_for(50ms);
  }
  preferences.setInt("TotalCoins", 3);
  file.save(preferences);
  // save returns only once the writer is through, and the writer was stuck until the pipe was
  // opened.
  EXPECT_GE(Clock::now() - start, 300ms);
  disk.join();
  EXPECT_EQ(reload().getInt("TotalCoins"), 3);
}

TEST_F(PreferencesOnDisk, StayWholeWhenTheProcessIsKilledWhileSavingAndLeaveOneDraftAtMost) {
  const auto drafts = [&] {
    return std::ranges::count_if(fs::directory_iterator(folder), [](const fs::directory_entry& entry) {
      return entry.path().filename().string().starts_with("preferences.json.new-");
    });
  };
  // Makes each write long enough for a kill to fall in the middle of it.
  preferences.setString("ballast", std::string(100000, 'x'));
  // A whole file must exist before the first kill, as round 0 may strike before its child has
  // saved anything.
  PreferencesFile(path).save(preferences);
  for (int round = 0; round < 40; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      PreferencesFile file(path);
      for (int coins = 1;; ++coins) {
        preferences.setInt("coins", coins);
        file.save(preferences);
      }
    }
    // The kill comes a little later each round, from 0 to 39 * 370us, about 14ms, and so falls on
    // different steps of saving.
    std::this_thread::sleep_for(round * 370us);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    ASSERT_TRUE(reload().has("ballast")) << round;
    // Each child has its own process number and so its own draft name; more than one would mean
    // that savers do not clear up after those killed before them.
    ASSERT_LE(drafts(), 1) << round;
  }
  // The next start removes what the last one left.
  EXPECT_EQ(PreferencesFile(path).claim(), PreferencesFile::Claim::ours);
  EXPECT_EQ(drafts(), 0);
}

TEST_F(PreferencesOnDisk, AreKeptInTheDataFolderOrElseAmongTheTemporaryFiles) {
  const fs::path home = folder / "home";
  const fs::path temporary = folder / "tmp";
  const fs::path mine = temporary / ("tiny-whisk-" + std::to_string(geteuid()));
  const fs::path inHome = home / ".local/share/tiny-whisk/preferences.json";
  fs::create_directories(home);
  fs::create_directories(temporary);
  std::ofstream(folder / "file") << "x";
  std::ofstream(folder / "blocked") << "x";
  fs::create_directories(folder / "blocking");
  std::ofstream(folder / "blocking/.local") << "x";

  struct Case {
    DataPlaces places;
    fs::path expected;
    std::string logged;  // a part of the one line logged, if any
  };
  // The places are tried in turn: dataHome, home, userHome, then the temporary folder. A relative
  // path such as "data" or "home" is passed over, since it would depend on where the game was
  // started, and so is a place where the folder cannot be made.
  const Case cases[] = {
      {{.home = home}, inHome, ""},
      {{.dataHome = folder / "data", .home = home}, folder / "data/tiny-whisk/preferences.json", ""},
      {{.dataHome = "data", .home = "", .userHome = home}, inHome, "HOME is empty"},
      {{.dataHome = folder / "blocked", .home = home}, inHome, (folder / "blocked/tiny-whisk").string()},
      {{.home = ""}, mine / "preferences.json", "HOME is empty"},
      {{.home = "home", .userHome = (folder / "file").string()}, mine / "preferences.json", (folder / "file").string()},
      {{.home = folder / "blocking"},
       mine / "preferences.json",
       (folder / "blocking/.local/share/tiny-whisk").string()},
  };
  for (const Case& item : cases) {
    log.lines.clear();
    DataPlaces places = item.places;
    places.temporary = temporary;
    EXPECT_EQ(preferencesPathAmong(places), item.expected) << item.logged;
    // The folder is made along with choosing the path, so a place counts only if it can really be
    // used.
    EXPECT_TRUE(is_directory(item.expected.parent_path())) << item.expected;
    EXPECT_EQ(log.lines.size(), item.logged.empty() ? 0 : 1) << item.logged;
    if (!log.lines.empty()) {
      EXPECT_THAT(log.lines[0].text, HasSubstr(item.logged));
    }
  }
  EXPECT_EQ(fs::status(mine).permissions() & fs::perms::all, fs::perms::owner_all);

  // Someone else could read or change a folder open to all.
  fs::permissions(mine, fs::perms::all);
  log.lines.clear();
  // The folder is refused although it bears the right name, and with no other place left the path
  // is empty.
  EXPECT_EQ(preferencesPathAmong({.home = "", .temporary = temporary}), fs::path());
  EXPECT_TRUE(log.contains("not kept"));
}

}  // namespace
}  // namespace platform
