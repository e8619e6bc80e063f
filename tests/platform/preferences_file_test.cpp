#include "platform/preferences_file.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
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

  Preferences reload() const { return PreferencesFile(path).load(); }
  static std::string textOf(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  const fs::path folder = fs::path(testing::TempDir()) / ("tiny-whisk-" + std::to_string(getpid()));
  const fs::path path = folder / "preferences.json";
  engine::log::Capture log;
  Preferences preferences;
};

TEST_F(PreferencesOnDisk, KeepValuesAndTheirTypesAndAreSavedWithinASecond) {
  PreferencesFile file(path);
  const auto start = Clock::now();
  preferences.setInt("coins", -12);
  file.saveSoon(preferences, start);
  preferences.setFloat("whole", 1);
  preferences.setFloat("volume", 0.3F);
  preferences.setString("level", "1100");
  file.saveSoon(preferences, start + 20ms);
  EXPECT_EQ(reload().values().size(), 1);
  file.saveSoon(preferences, start + 900ms);
  EXPECT_EQ(reload().values(), preferences.values());
}

TEST_F(PreferencesOnDisk, ADamagedFileIsKeptAside) {
  const std::array<std::string, 5> damaged{"", R"({"coins": 1)", "\xff\x01rubbish", "[1]", std::string(200000, '[')};
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    std::ofstream(path) << damaged[i];
    EXPECT_TRUE(reload().values().empty());
    EXPECT_FALSE(exists(path));
    const fs::path aside = path.string() + ".damaged" + (i ? "-" + std::to_string(i + 1) : "");
    EXPECT_TRUE(exists(aside) && textOf(aside) == damaged[i]) << i;
  }
  EXPECT_EQ(log.lines.size(), damaged.size());
}

// Another version of the game, or a parent's own hand, may have stored them.
TEST_F(PreferencesOnDisk, ValuesOfNoUsableTypeAreLeftOutButWrittenBackAsTheyWere) {
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  const std::vector<std::string> kept{R"("a": true)",
                                      R"("b": null)",
                                      R"("c": 2147483648)",
                                      R"("d": 1e300)",
                                      R"("e": 18446744073709551615)",
                                      R"("f": [1, {"g": "\u00e9"}])",
                                      R"("h": {"i": [], "j": false})",
                                      R"("unknown": 0.1)",
                                      R"("deep": )" + deep};
  std::ofstream stored(path);
  for (const std::string& member : kept) stored << (&member == &kept.front() ? "{" : ",\n ") << member;
  stored << R"(, "coins": 3})";
  stored.close();

  PreferencesFile file(path);
  preferences = file.load();
  EXPECT_EQ(preferences.values(), (Preferences::Values{{"coins", 3}, {"unknown", 0.1F}}));
  preferences.setInt("coins", 4);
  preferences.setString("new", "x");
  file.save(preferences);
  const std::string saved = textOf(path);
  for (const std::string& member : kept) EXPECT_THAT(saved, HasSubstr(member)) << member.substr(0, 20);
  EXPECT_THAT(saved, HasSubstr(R"("coins": 4)"));
  EXPECT_EQ(reload().values(), (Preferences::Values{{"coins", 4}, {"new", "x"}, {"unknown", 0.1F}}));
}

TEST_F(PreferencesOnDisk, AnUnwritablePlaceIsLoggedOnce) {
  std::ofstream(folder / "file") << "x";
  for (const fs::path& place : {folder / "file/under", folder, fs::path()}) {
    log.lines.clear();
    PreferencesFile file(place);
    preferences = file.load();
    for (const int coins : {1, 2}) {
      preferences.setInt("coins", coins);
      file.save(preferences);
    }
    EXPECT_EQ(log.lines.size(), 1) << place;
  }
  EXPECT_EQ(textOf(folder / "file"), "x");
}

// As an ordinary user, to whom permissions apply: in a process of its own, if this one is root.
void asOrdinaryUser(const std::function<void()>& check) {
  if (geteuid() != 0) return check();
  constexpr uid_t kNobody = 65534;
  const pid_t user = fork();
  ASSERT_GE(user, 0);
  if (user == 0) {
    const bool dropped = setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
    if (dropped) check();
    _exit(!dropped ? 2 : testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(user, &status, 0);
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
  for (const auto& entry : fs::directory_iterator(folder)) EXPECT_EQ(entry.path(), path);
}

// Whichever copy saved last would wipe what the other had won.
TEST_F(PreferencesOnDisk, AreWrittenByOneCopyOfTheGameAtATime) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    PreferencesFile file(path);
    const char claimed = file.claim() == PreferencesFile::Claim::ours ? 'y' : 'n';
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
  waitpid(first, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_EQ(PreferencesFile(path).claim(), PreferencesFile::Claim::ours);
  second.save(preferences);
  EXPECT_EQ(reload().getInt("TotalCoins"), 1);
}

TEST_F(PreferencesOnDisk, StayWholeWhenTheProcessIsKilledWhileSavingAndLeaveOneDraftAtMost) {
  const auto drafts = [&] {
    return std::ranges::count_if(fs::directory_iterator(folder), [](const fs::directory_entry& entry) {
      return entry.path().filename().string().starts_with("preferences.json.new-");
    });
  };
  preferences.setString("ballast", std::string(100000, 'x'));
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
    std::this_thread::sleep_for(round * 370us);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    ASSERT_TRUE(reload().has("ballast")) << round;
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
  EXPECT_EQ(preferencesPathAmong({.home = "", .temporary = temporary}), fs::path());
  EXPECT_TRUE(log.contains("not kept"));
}

}  // namespace
}  // namespace platform
