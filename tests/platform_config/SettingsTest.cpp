/*
 * Checks how settings are layered, validated and reported. Load goes from the built-in values to
 * the shipped file under the resource root, then to the user's file under XDG_CONFIG_HOME, then to
 * key=value assignments; a layer replaces just the keys it names, and a refused value leaves what
 * was there. SettingsFiles has to exist before Load, since it redirects both lookups to a scratch
 * folder. The last two tests read the default shipped file and pass single assignments to Apply,
 * whose result tells whether the value was taken.
 */
#include "platform/config/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace fs = std::filesystem;

namespace {

// A scratch data folder and config home for one test, with XDG_CONFIG_HOME
// pointed at it while it lives.
class SettingsFiles {
 public:
  SettingsFiles() : dir_(fs::temp_directory_path() / ("arena_settings_" + std::to_string(::getpid()))) {
    // Clears what an earlier process with the same id may have left, so a test that writes no
    // files really finds none.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data" / "Config");
    fs::create_directories(dir_ / "config" / "arena");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    hadConfig_ = old != nullptr;
    // Copied at once, because the pointer from getenv may no longer be valid after the setenv
    // below.
    if (old) oldConfig_ = old;
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    engine::Resources::SetRoot(dir_ / "data");
  }
  // Puts the environment back for the tests that follow in this process, then deletes the scratch
  // folder.
  ~SettingsFiles() {
    if (hadConfig_)
      setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(dir_);
  }
  void Shipped(const std::string& text) { Write(dir_ / "data" / "Config" / "Settings.json", text); }
  void User(const std::string& text) { Write(dir_ / "config" / "arena" / "settings.json", text); }

 private:
  // The temporary stream is closed at the end of the statement, so the text is on disk before Load
  // reads it. The folders must already exist; the constructor makes them.
  static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
  fs::path dir_;
  std::string oldConfig_;
  // Tells a variable that was unset from one that was set but empty; oldConfig_ is empty in both
  // cases.
  bool hadConfig_ = false;
};

}  // namespace

TEST(SettingsTest, LayersReplaceEachOtherInOrder) {
  SettingsFiles files;
  files.Shipped(R"({"config.host": "cfg.example.org", "config.timeout_s": 10, "pages.host": "pages.example.org"})");
  files.User(R"({"config.host": "mirror.example.net", "net.check": "interfaces"})");
  // The timeout goes from 10 in the shipped file to 2.5 here. The host comes from the user's file,
  // which overrides the shipped one; pages.host stands in the shipped file alone and passes
  // through; the agreement path is named nowhere and keeps its built-in value.
  Settings::Load({"config.timeout_s=2.5", "analytics.key=0123456789abcdef01234567"});
  EXPECT_EQ(Settings::ConfigHost(), "mirror.example.net");
  EXPECT_FLOAT_EQ(Settings::ConfigTimeoutSeconds(), 2.5f);
  EXPECT_EQ(Settings::PagesHost(), "pages.example.org");
  EXPECT_EQ(Settings::AgreementPath(), "/agreement.html");
  EXPECT_EQ(Settings::AnalyticsKey(), "0123456789abcdef01234567");
  EXPECT_TRUE(Settings::CheckNetworkInterfaces());
}

TEST(SettingsTest, WithoutFilesTheDefaultsHold) {
  SettingsFiles files;
  Settings::Load();
  EXPECT_EQ(Settings::ConfigHost(), "");
  EXPECT_FLOAT_EQ(Settings::ConfigTimeoutSeconds(), 10.0f);
  EXPECT_FALSE(Settings::CheckNetworkInterfaces());
}

TEST(SettingsTest, BrokenSettingsAreLoggedByFileAndFieldAndKeepTheirValue) {
  SettingsFiles files;
  files.Shipped(R"({"config.host": "cfg.example.org", "config.timeout_s": 10})");
  // Each value breaks its own field's rule: a host with a path and query, a negative timeout, a
  // boolean where a text or number is wanted. The shipped host and the timeout of 10 must come
  // through.
  files.User(R"({"config.host": "evil.example.org/steal?x=", "config.timeout_s": -3, "pages.agreement": "x",
                 "analytics.key": "NOT-HEX", "net.check": true, "colour": "blue"})");
  engine::LogCapture log;
  // In turn: no equals sign, an unknown key, and a host with a space. The host is thus refused
  // twice, once from the file and once from here.
  Settings::Load({"config.timeout_s", "nosuch=1", "config.host=a b"});
  EXPECT_EQ(Settings::ConfigHost(), "cfg.example.org");
  EXPECT_FLOAT_EQ(Settings::ConfigTimeoutSeconds(), 10.0f);
  EXPECT_EQ(Settings::AgreementPath(), "/agreement.html");
  EXPECT_EQ(Settings::AnalyticsKey(), "");
  EXPECT_FALSE(Settings::CheckNetworkInterfaces());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "settings.json: field 'config.host': not a host name"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'config.timeout_s': not a number of seconds"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'pages.agreement'"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'analytics.key': not 24 lower-case hexadecimal digits"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'net.check': not a text or a number"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'colour': no such setting"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "--set: \"config.timeout_s\" is not key=value"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "--set: field 'nosuch'"));
}

TEST(SettingsTest, AFileThatIsNotAnObjectIsIgnoredWhole) {
  SettingsFiles files;
  files.Shipped(R"({"config.host": "cfg.example.org"})");
  // Neither complete JSON nor an object. Only this layer is lost; the shipped host still holds.
  files.User("[1, 2");
  engine::LogCapture log;
  Settings::Load();
  EXPECT_EQ(Settings::ConfigHost(), "cfg.example.org");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "settings.json: not a JSON object"));
}

TEST(SettingsTest, TheDesktopAdNetworksSettingsAndTheFallBackCredentials) {
  // The shipped file holds the defaults; no credential is shipped.
  Settings::ReadFile(engine::Resources::DefaultRoot() / "Config" / "Settings.json");
  EXPECT_FLOAT_EQ(Settings::AdStandInLoadSeconds(), 0.5f);
  EXPECT_FLOAT_EQ(Settings::AdStandInViewSeconds(), 3.0f);
  EXPECT_EQ(Settings::AdStandInAnswer(), "fill");
  EXPECT_EQ(Settings::AdCredential("HuaweiRewardADMgr", "AppKey"), "");

  struct Case {
    const char* assignment;
    bool taken;
  };
  // The cases run in order on the same settings, so the checks after the loop see their combined
  // effect: a load time of 0 is taken, the -1 after it is refused, and 0 remains.
  const Case cases[] = {
      {"ads.standin.load_s=0", true},
      {"ads.standin.load_s=-1", false},
      {"ads.standin.view_s=x", false},
      {"ads.standin.answer=nofill", true},
      {"ads.HuaweiRewardADMgr.AppKey=ab12cd34ef", true},
      {"ads.LGRewardADMgr.PosID=123456789", true},
      {"ads.CSJRewardADMgr.AppKey=1", false},
      {"ads.HuaweiRewardADMgr.Secret=1", false},
      {"ads.GADReward.AppKey=a;rm", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assignment);
    engine::LogCapture log;
    EXPECT_EQ(Settings::Apply(c.assignment), c.taken);
    // Result and log must agree: an assignment that is taken logs nothing, a refused one logs
    // something.
    EXPECT_EQ(log.Lines().empty(), c.taken);
  }
  EXPECT_FLOAT_EQ(Settings::AdStandInLoadSeconds(), 0.0f);
  EXPECT_FLOAT_EQ(Settings::AdStandInViewSeconds(), 3.0f);
  EXPECT_EQ(Settings::AdStandInAnswer(), "nofill");
  EXPECT_EQ(Settings::AdCredential("HuaweiRewardADMgr", "AppKey"), "ab12cd34ef");
  EXPECT_EQ(Settings::AdCredential("LGRewardADMgr", "PosID"), "123456789");
  EXPECT_EQ(Settings::AdCredential("GADReward", "AppKey"), "");
}

TEST(SettingsTest, TheStoreGameIdIsFiveDigitsOrNone) {
  Settings::ReadFile(engine::Resources::DefaultRoot() / "Config" / "Settings.json");
  EXPECT_EQ(Settings::HykbGameId(), "");
  struct Case {
    const char* assignment;
    bool taken;
    const char* after;
  };
  // The order matters: the first case sets the value that the next three must leave alone. The id
  // is kept as text, so the leading zero of 04217 survives; 4217 is one digit short and 042170 one
  // too long. The empty value is accepted and clears the id.
  const Case cases[] = {
      {"hykb.game_id=04217", true, "04217"},
      {"hykb.game_id=4217", false, "04217"},
      {"hykb.game_id=042170", false, "04217"},
      {"hykb.game_id=0421x", false, "04217"},
      {"hykb.game_id=", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assignment);
    engine::LogCapture log;
    EXPECT_EQ(Settings::Apply(c.assignment), c.taken);
    EXPECT_EQ(Settings::HykbGameId(), c.after);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "field 'hykb.game_id': not 5 decimal digits; kept as it was"),
              !c.taken);
  }
}
