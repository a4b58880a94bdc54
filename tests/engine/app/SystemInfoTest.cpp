/*
 * Checks how the device id is made, kept and read back. PlayerPrefs decides where the id lives:
 * with a file store it is a device_id file beside prefs.json, otherwise it lasts in memory until
 * ResetForTests. The file tests pick a store first and then ask SystemInfo for the id, inside a
 * directory of their own.
 */
#include "engine/app/SystemInfo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::SystemInfo;

namespace {

// The length is tested as well because find_first_not_of gives npos for an empty string too.
bool IsHexId(const std::string& id) {
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class DeviceIdFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and the process id keep tests that run at the same time out of each other's
    // files.
    dir_ = fs::temp_directory_path() / ("arena-device-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    // A leftover directory would hand an old id to a test that expects a new one.
    fs::remove_all(dir_);
  }
  void TearDown() override {
    engine::ResetForTests();
    fs::remove_all(dir_);
  }
  // `install` becomes a subdirectory, so two names act as two installations with separate id
  // files.
  fs::path Prefs(const char* install) const { return dir_ / install / "prefs.json"; }
  fs::path dir_;
};

}  // namespace

TEST(SystemInfo, TheMemoryStoreKeepsOneIdUntilTheReset) {
  const std::string id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(IsHexId(id)) << id;
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
  engine::ResetForTests();
  EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceIdFiles, TheIdIsKeptBesideThePreferencesAndReadBackLater) {
  PlayerPrefs::UseFileStore(Prefs("first"));
  const std::string first = SystemInfo::deviceUniqueIdentifier();
  ASSERT_TRUE(IsHexId(first));
  // The newline is part of the kept file but not of the id returned.
  EXPECT_EQ(Slurp(dir_ / "first" / "device_id"), first + "\n");
  EXPECT_EQ(fs::status(dir_ / "first" / "device_id").permissions() & fs::perms::others_read, fs::perms::none);

  // Another installation has its own; going back reads the first one's file.
  PlayerPrefs::UseFileStore(Prefs("second"));
  const std::string second = SystemInfo::deviceUniqueIdentifier();
  EXPECT_NE(second, first);
  PlayerPrefs::UseFileStore(Prefs("first"));
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);
}

TEST_F(DeviceIdFiles, MakingTheIdDrawsNothingFromTheSeededGenerator) {
  engine::Random::InitState(77);
  // This is the first number drawn after seed 77. If making id b drew even one number, the last
  // call in this test would get a later one.
  const int expected = engine::Random::Range(0, 1 << 30);

  engine::Random::InitState(77);
  PlayerPrefs::UseFileStore(Prefs("a"));
  const std::string a = SystemInfo::deviceUniqueIdentifier();
  // Seeding again repeats the state that a was made in, so ids taken from this generator would
  // come out equal.
  engine::Random::InitState(77);
  PlayerPrefs::UseFileStore(Prefs("b"));
  const std::string b = SystemInfo::deviceUniqueIdentifier();
  // The same seed before each, yet two ids: they come from the system.
  EXPECT_NE(a, b);
  EXPECT_EQ(engine::Random::Range(0, 1 << 30), expected);
}

TEST_F(DeviceIdFiles, AKeptFileWithoutAnIdIsLoggedAndReplaced) {
  fs::create_directories(dir_ / "broken");
  std::ofstream(dir_ / "broken" / "device_id") << "not-an-id";
  // The capture starts before the store is chosen, so the error is caught whether it comes from
  // that call or from reading the id.
  engine::LogCapture log;
  PlayerPrefs::UseFileStore(Prefs("broken"));
  const std::string id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(IsHexId(id));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "device_id: not a device id; a new one replaces it"));
  EXPECT_EQ(Slurp(dir_ / "broken" / "device_id"), id + "\n");
}
