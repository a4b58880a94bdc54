#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/io/Log.h"

using engine::Application;
using engine::SystemLanguage;

TEST(ApplicationTest, LocalesNameTheirLanguage) {
  const struct {
    const char* locale;
    SystemLanguage language;
  } cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh-SG", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::Chinese},
      {"en_GB@euro", SystemLanguage::English},
      {"de_DE.UTF-8", SystemLanguage::German},
      {"C", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(ApplicationTest, SystemLanguageReadsTheFirstSetVariable) {
  struct Saved {
    std::string name;
    std::string value;
    bool set;
  };
  std::vector<Saved> saved;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    saved.push_back({name, v ? v : "", v != nullptr});
  }
  setenv("LC_ALL", "", 1);
  setenv("LC_MESSAGES", "zh_CN.UTF-8", 1);
  setenv("LANG", "en_US.UTF-8", 1);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseSimplified);
  setenv("LC_ALL", "fr_FR", 1);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::French);
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
  for (const Saved& s : saved) {
    if (s.set)
      setenv(s.name.c_str(), s.value.c_str(), 1);
    else
      unsetenv(s.name.c_str());
  }
}

TEST(ApplicationTest, OnlyHttpsAddressesReachTheOpener) {
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  engine::LogCapture log;
  EXPECT_TRUE(Application::OpenURL("https://pages.example.org/privacy.html"));
  EXPECT_FALSE(Application::OpenURL("http://pages.example.org/privacy.html"));
  EXPECT_FALSE(Application::OpenURL("javascript:alert(1)"));
  EXPECT_FALSE(Application::OpenURL("https://"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://pages.example.org/privacy.html"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "only https addresses are opened"));
}

TEST(ApplicationTest, SpawnOpenerStartsTheProgramWithTheAddressAsOneArgument) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("arena_opener_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path out = dir / "argv.txt";
  {
    std::ofstream script(dir / "fake-open");
    script << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > '" << out.string() << "'\n";
  }
  fs::permissions(dir / "fake-open", fs::perms::owner_all);
  const std::string url = "https://pages.example.org/a b;$(touch x)";
  ASSERT_TRUE(Application::SpawnOpener((dir / "fake-open").string(), url));
  std::string line;
  for (int i = 0; i < 200 && line.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::getline(in, line);
  }
  EXPECT_EQ(line, "1|" + url);
  engine::LogCapture log;
  EXPECT_FALSE(Application::SpawnOpener((dir / "missing-program").string(), url));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not start"));
  fs::remove_all(dir);
}

TEST(ApplicationTest, TheDesktopAssumesANetworkUnlessAskedToLook) {
  EXPECT_EQ(Application::internetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Application::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(Application::internetReachability(), engine::NetworkReachability::NotReachable);
  Application::SetReachabilityOverride(std::nullopt);
  EXPECT_EQ(Application::targetFrameRate(), -1);
  Application::SetTargetFrameRate(60);
  EXPECT_EQ(Application::targetFrameRate(), 60);
}
