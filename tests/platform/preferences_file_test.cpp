#include "platform/preferences_file.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::Preferences;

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

TEST_F(PreferencesOnDisk, ValuesOfNoUsableTypeAreLeftOut) {
  std::ofstream(path) << R"({"a": true, "b": null, "c": 2147483648, "d": 1e300, "e": 18446744073709551615, "deep": )"
                      << std::string(200000, '[') << std::string(200000, ']') << R"(, "coins": 3})";
  EXPECT_EQ(reload().values(), (Preferences::Values{{"coins", 3}}));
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

TEST_F(PreferencesOnDisk, StayWholeWhenTheProcessIsKilledWhileSaving) {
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
  }
}

}  // namespace
}  // namespace platform
