/*
 * Runs a process-wide key store through its public calls, first in memory and then over a JSON
 * file. A set marks the store dirty; the end-of-frame hooks, Save() or a switch of stores then
 * carry the change to disk by way of a temporary file. To prove what reached the disk, tests
 * switch to the memory store or reset, then open the same path again. As that state is shared by
 * the whole process, the fixture resets it after each test, and the damage tests write or cut the
 * file themselves.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Engine.h"

namespace fs = std::filesystem;
using engine::AtomicFile;
using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

// A fresh folder per test (tests run in parallel processes).
class PrefsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id together make the folder unique. A folder left by an
    // earlier run with the same id is removed, and "arena" is not created here, so the store has
    // to create its own parent folders.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("arena-prefs-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    file_ = dir_ / "arena" / "prefs.json";
  }
  void TearDown() override {
    // Reset comes before the removal so that the store has let go of file_ when its folder
    // disappears.
    engine::ResetForTests();
    fs::remove_all(dir_);
  }
  // Runs just the end-of-frame hooks, with no Engine::Step, so a test can end a frame without
  // coroutines or components taking part.
  static void EndFrame() { engine::RunFrameHooks(engine::FramePhase::EndOfFrame, {1 / 60.0f, 1 / 60.0f}); }
  static std::string Slurp(const fs::path& p) {
    // Binary mode keeps "\r\n" and odd bytes as they are. A file that cannot be opened gives an
    // empty string, so a search in the result then fails.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
  fs::path file_;
};

}  // namespace

TEST(PlayerPrefs, MemoryStoreKeysDefaultsAndKinds) {
  // An empty path marks the memory store, which is expected to be in use before any test chooses a
  // file.
  EXPECT_TRUE(PlayerPrefs::file().empty());
  EXPECT_EQ(PlayerPrefs::GetInt("Privary"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Hero_Level", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("save", "none"), "none");
  // Reading a missing key with a default must not create it.
  EXPECT_FALSE(PlayerPrefs::HasKey("Privary"));

  PlayerPrefs::SetInt("Privary", 1);
  PlayerPrefs::SetString("LastFirstLoginTime", "12/30/2026 00:00:00");
  EXPECT_TRUE(PlayerPrefs::HasKey("Privary"));
  EXPECT_EQ(PlayerPrefs::GetInt("Privary"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("LastFirstLoginTime"), "12/30/2026 00:00:00");
  // A key read as the other kind gives the default.
  EXPECT_EQ(PlayerPrefs::GetString("Privary", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("LastFirstLoginTime", 9), 9);
  // Writing the other kind replaces the key.
  PlayerPrefs::SetString("Privary", "yes");
  EXPECT_EQ(PlayerPrefs::GetInt("Privary", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetString("Privary"), "yes");

  PlayerPrefs::DeleteKey("Privary");
  EXPECT_FALSE(PlayerPrefs::HasKey("Privary"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("LastFirstLoginTime"));
  EXPECT_TRUE(PlayerPrefs::Save());  // nothing to write for memory

  PlayerPrefs::SetInt("WatchRewardProgress", 3);
  // Without this clearing, a key set by one test would be seen by the next one in the same
  // process.
  engine::ResetForTests();
  EXPECT_FALSE(PlayerPrefs::HasKey("WatchRewardProgress"));
}

TEST_F(PrefsFile, ANewStoreOverTheSameFileReadsBackWhatTheFrameWrote) {
  PlayerPrefs::UseFileStore(file_);
  EXPECT_EQ(PlayerPrefs::file(), file_);
  // The text holds quotes, a CRLF and multi-byte characters, so it comes back equal only if JSON
  // escaping and UTF-8 both survive the round trip.
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n<PlayerSave>\n  "
      "<LanguageCode>简体中文</LanguageCode>\n</PlayerSave>";
  PlayerPrefs::SetString("save", xml);
  PlayerPrefs::SetInt("Hero_LOCK", 1);
  PlayerPrefs::SetInt("Hero_Level", -1);
  PlayerPrefs::SetInt("big", INT32_MIN);
  EXPECT_TRUE(PlayerPrefs::dirty());
  EXPECT_FALSE(fs::exists(file_));  // nothing on disk until the frame ends
  EndFrame();
  EXPECT_FALSE(PlayerPrefs::dirty());
  ASSERT_TRUE(fs::exists(file_));
  // The temporary file has to be gone after a good write, having taken the place of the real one.
  EXPECT_FALSE(fs::exists(AtomicFile::TempPathFor(file_)));

  // Leaving the file store hides its keys, which proves that the values checked further down come
  // from disk and not from memory.
  PlayerPrefs::UseMemoryStore();
  EXPECT_FALSE(PlayerPrefs::HasKey("save"));
  LogCapture log;
  PlayerPrefs::UseFileStore(file_);
  EXPECT_EQ(PlayerPrefs::GetString("save"), xml);
  EXPECT_EQ(PlayerPrefs::GetInt("Hero_LOCK"), 1);
  // The default 7 differs from the stored -1, so a lost key could not pass for a kept one.
  EXPECT_EQ(PlayerPrefs::GetInt("Hero_Level", 7), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("big"), INT32_MIN);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PrefsFile, OnlyFramesThatChangedAKeyWrite) {
  PlayerPrefs::UseFileStore(file_);
  PlayerPrefs::SetInt("a", 1);
  EndFrame();
  // With the file deleted, its return is the sign of a write. The frames that follow must leave it
  // absent until a value really changes.
  fs::remove(file_);
  EndFrame();
  PlayerPrefs::SetInt("a", 1);  // same value: no change
  EndFrame();
  EXPECT_FALSE(fs::exists(file_));
  // Deleting a key that does not exist is no change either.
  PlayerPrefs::DeleteKey("missing");
  EndFrame();
  EXPECT_FALSE(fs::exists(file_));
  PlayerPrefs::SetInt("a", 2);
  EndFrame();
  EXPECT_TRUE(fs::exists(file_));

  // Save() writes at once; switching stores writes what is pending.
  PlayerPrefs::SetInt("b", 3);
  EXPECT_TRUE(PlayerPrefs::Save());
  // "c" is still pending when the store is switched, while "a" and "b" are already on disk. All
  // three must read back, as 2, 3 and 4.
  PlayerPrefs::SetInt("c", 4);
  PlayerPrefs::UseMemoryStore();
  PlayerPrefs::UseFileStore(file_);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("c"), 4);
}

// A change made at the very end of a frame, or while the game quits, is on
// disk when that frame ends, not a frame later (or never).
class LateWriter : public engine::Component {
 public:
  engine::Task AtEndOfFrame() {
    // The coroutine resumes inside the end-of-frame phase, so the store's own write has to run
    // after such waits or this key would miss the frame.
    co_await engine::WaitForEndOfFrame();
    PlayerPrefs::SetInt("endOfFrame", 1);
  }
  void OnApplicationQuit() override { PlayerPrefs::SetString("quit", "saved"); }
};

TEST_F(PrefsFile, ChangesFromEndOfFrameWaitsAndFromQuitReachTheFileInThatFrame) {
  PlayerPrefs::UseFileStore(file_);
  auto* w = engine::GameObject::Create("Writer")->AddComponent<LateWriter>();
  w->StartCoroutine(w->AtEndOfFrame());
  // One step both resumes the waiting coroutine and writes its key; a clean store afterwards shows
  // that nothing was put off to a second step.
  engine::Engine::Step(1 / 60.0f);
  EXPECT_FALSE(PlayerPrefs::dirty());
  EXPECT_NE(Slurp(file_).find("\"endOfFrame\""), std::string::npos);

  // A single step after Quit() must be enough for the value set in OnApplicationQuit to reach the
  // file.
  engine::Engine::Quit();
  engine::Engine::Step(1 / 60.0f);
  EXPECT_FALSE(PlayerPrefs::dirty());
  EXPECT_NE(Slurp(file_).find("\"saved\""), std::string::npos);
}

TEST_F(PrefsFile, AKillInTheMiddleOfAWriteKeepsTheLastWholeFile) {
  PlayerPrefs::UseFileStore(file_);
  PlayerPrefs::SetString("save", std::string(4000, 'x'));
  PlayerPrefs::SetInt("Privary", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  const std::string before = Slurp(file_);

  PlayerPrefs::SetString("save", std::string(4000, 'y'));
  // The cuts fall before the first byte, just after it and further in. All are below the 4000
  // characters of the value, so the new content is incomplete each time.
  for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{17}, std::size_t{2000}}) {
    LogCapture log;
    AtomicFile::SimulateKillAfterBytes(cut);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(Slurp(file_), before) << cut;
    // A failed save leaves the change pending, so a later save can still try it.
    EXPECT_TRUE(PlayerPrefs::dirty());
  }

  // A restart after the kill reads the last whole file, with no complaint.
  engine::ResetForTests();
  LogCapture log;
  PlayerPrefs::UseFileStore(file_);
  // The x's come back although the y's were still pending at the reset: a reset does not push
  // unsaved changes into the file.
  EXPECT_EQ(PlayerPrefs::GetString("save"), std::string(4000, 'x'));
  EXPECT_EQ(PlayerPrefs::GetInt("Privary"), 1);
  EXPECT_TRUE(log.Lines().empty());
  // The next save goes through despite the leftover temporary file.
  PlayerPrefs::SetInt("Privary", 2);
  EXPECT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::UseFileStore(file_);
  EXPECT_EQ(PlayerPrefs::GetInt("Privary"), 2);
}

// Here a child process is killed by the system at an uncontrolled moment, unlike the simulated
// cuts. The number in "n" is repeated at the front of "save", so a mix of two writes would show as
// a mismatch.
TEST_F(PrefsFile, AWriterKilledForRealNeverLeavesAnUnreadableFile) {
  PlayerPrefs::UseFileStore(file_);
  // This pair already matches, in case the child dies before its first save: "-1" has no 'z', so
  // find gives npos and substr returns the whole text.
  PlayerPrefs::SetInt("n", -1);
  PlayerPrefs::SetString("save", "-1");
  ASSERT_TRUE(PlayerPrefs::Save());
  // The parent lets go of the file before forking, so that the child is its one writer.
  PlayerPrefs::UseMemoryStore();

  for (int round = 0; round < 6; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The writer: rewrites a large pair of keys as fast as it can.
      PlayerPrefs::UseFileStore(file_);
      // The loop has no exit, so the child leaves it only by being killed and cannot run on into
      // the parent's checks. Each round starts at its own number, for example 200000 in round 2.
      for (int i = round * 100000;; ++i) {
        PlayerPrefs::SetInt("n", i);
        PlayerPrefs::SetString("save", std::to_string(i) + std::string(20000, 'z'));
        PlayerPrefs::Save();
      }
    }
    // The waits are 3, 10, 17, 24, 31 and 38 ms, which spreads the kills over different points of
    // the writing.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child guarantees that it has stopped writing before the file is read, and
    // also collects the dead process.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    LogCapture log;
    PlayerPrefs::UseFileStore(file_);
    // The message is evaluated only when the check fails, that is when there is a line, so front()
    // is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    // Both keys always come from the same write.
    int n = PlayerPrefs::GetInt("n", -2);
    std::string save = PlayerPrefs::GetString("save");
    // No writer stores -2, so getting it would mean the key is missing.
    EXPECT_NE(n, -2);
    // The digits before the first 'z' are the number: "200005zzz..." gives "200005", which must
    // equal n.
    EXPECT_EQ(save.substr(0, save.find('z')), std::to_string(n));
    PlayerPrefs::UseMemoryStore();
  }
}

TEST_F(PrefsFile, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  // The inputs are a cut-off object, an array at the top, a number where the "int" section should
  // be an object, and bytes that are not JSON text.
  for (const char* bad : {"{\"int\": {\"Privary\": 1", "[1, 2]", "{\"int\": 5}", "\xff\xfe garbage"}) {
    fs::create_directories(file_.parent_path());
    { std::ofstream(file_, std::ios::binary) << bad; }
    LogCapture log;
    PlayerPrefs::UseFileStore(file_);
    EXPECT_FALSE(PlayerPrefs::HasKey("Privary"));
    ASSERT_EQ(log.Lines().size(), 1u) << bad;
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(file_.string()), std::string::npos);
    EXPECT_FALSE(fs::exists(file_));
    // The original bytes are kept under the new name the log gives.
    const std::string& line = log.Lines()[0].text;
    std::size_t at = line.find("kept it as ");
    ASSERT_NE(at, std::string::npos);
    // "kept it as " is 11 characters long, so the path starts at at + 11 and ends where " and
    // starting" begins.
    std::string aside = line.substr(at + 11, line.find(" and starting") - at - 11);
    EXPECT_EQ(Slurp(aside), bad);
    // The store works on, and its next save is readable.
    PlayerPrefs::SetInt("Privary", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::UseFileStore(file_);
    EXPECT_EQ(PlayerPrefs::GetInt("Privary"), 1);
    PlayerPrefs::UseMemoryStore();
    // Just the readable file goes; those set aside stay in the folder to be counted after the
    // loop.
    fs::remove(file_);
  }
  // Each bad file got its own name.
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(file_.parent_path()))
    kept += entry.path().filename().string().find(".unreadable-") != std::string::npos;
  // Four bad inputs must leave four files, so a later one does not overwrite an earlier one.
  EXPECT_EQ(kept, 4);
}

TEST_F(PrefsFile, EntriesOfTheWrongKindAreDroppedOthersKept) {
  fs::create_directories(file_.parent_path());
  {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the store opens it. "lo" and "hi" are the exact 32-bit limits, "e" and "h" lie one step
    // outside them, "f" is 2^63 and "g" is 2^64 - 1.
    std::ofstream(file_) << R"({"int": {"a": 1, "b": "two", "c": 1e30, "d": 2.5, "lo": -2147483648, "hi": 2147483647,
                                 "e": 2147483648, "f": 9223372036854775808, "g": 18446744073709551615,
                                 "h": -2147483649}, "string": {"s": "t", "u": 3}})";
  }
  LogCapture log;
  PlayerPrefs::UseFileStore(file_);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("lo"), INT32_MIN);
  EXPECT_EQ(PlayerPrefs::GetInt("hi"), INT32_MAX);
  EXPECT_EQ(PlayerPrefs::GetString("s"), "t");
  // Past the 32-bit range, and past 2^63 (which once read as -1), is dropped.
  for (const char* k : {"b", "c", "d", "u"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(k)) << k;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("\"") + k + "\"")) << k;
  }
  for (const char* k : {"e", "f", "g", "h"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(k)) << k;
    // This warning gives the full place of the entry: the file, then the section and key, as in
    // "int.e".
    EXPECT_TRUE(log.Contains(LogLevel::Warning, file_.string() + ": int." + k + ": number out of range")) << k;
  }
}

TEST_F(PrefsFile, AFailingDiskIsLoggedOnceAndRetried) {
  // The store's folder is a plain file: nothing can be written under it.
  fs::create_directories(dir_);
  { std::ofstream(dir_ / "arena") << "in the way"; }
  PlayerPrefs::UseFileStore(file_);
  // Capturing starts after the store is opened, so the count covers just the attempts to write.
  LogCapture log;
  PlayerPrefs::SetInt("a", 1);
  EndFrame();
  EndFrame();
  EXPECT_FALSE(PlayerPrefs::Save());
  // Two frame ends and one Save() all fail, yet they give a single line; otherwise a full disk
  // would fill the log at frame rate.
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "could not save"));
  // The change stays pending, which is what makes a later frame try again.
  EXPECT_TRUE(PlayerPrefs::dirty());
  // Once the way is clear the pending change is written.
  fs::remove(dir_ / "arena");
  // No key is set in between: the dirty mark alone leads to this write, which also has to create
  // the folder.
  EndFrame();
  EXPECT_FALSE(PlayerPrefs::dirty());
  PlayerPrefs::UseFileStore(file_);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST(PlayerPrefs, DefaultFileUnderTheDataHome) {
  // The value is copied because setenv may invalidate the pointer from getenv. An empty optional
  // means unset, which differs from set but empty.
  auto keep = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto xdg = keep("XDG_DATA_HOME"), home = keep("HOME");
  setenv("XDG_DATA_HOME", "/data/home", 1);
  setenv("HOME", "/users/me", 1);
  EXPECT_EQ(PlayerPrefs::DefaultFile(), fs::path("/data/home/arena/prefs.json"));
  // A relative path in XDG_DATA_HOME is ignored, and the result falls back to .local/share under
  // HOME, just as when the variable is unset.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(PlayerPrefs::DefaultFile(), fs::path("/users/me/.local/share/arena/prefs.json"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(PlayerPrefs::DefaultFile("other"), fs::path("/users/me/.local/share/other/prefs.json"));
  // The environment belongs to the whole process, so a variable that was unset must be unset
  // again, not left as an empty text.
  auto restore = [](const char* name, const std::optional<std::string>& v) {
    if (v)
      setenv(name, v->c_str(), 1);
    else
      unsetenv(name);
  };
  restore("XDG_DATA_HOME", xdg);
  restore("HOME", home);
}
