/*
 * Answers the game's questions about its surroundings and hands web addresses to another program.
 * Settings, overrides and the list of started processes live in one AppState reached through S();
 * the development flag is a separate variable. Overrides are consulted before the system is asked,
 * which lets tests fix the answers. The reset hook restores both stores but carries the running
 * children across.
 */
#include "engine/app/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/time/Engine.h"

extern char** environ;

namespace engine {
namespace {

struct AppState {
  int targetFrameRate = -1;
  Application::UrlOpener opener;
  std::vector<pid_t> children;  // openers not yet reaped
  Application::ReachabilityCheck check = Application::ReachabilityCheck::AssumeReachable;
  std::optional<NetworkReachability> reachabilityOverride;
};

AppState& S() {
  static AppState state;
  return state;
}

bool InterfaceUp() {
  ifaddrs* list = nullptr;
  // On failure there is no list to free, and the answer is the same as having no interface.
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
    // An interface may be listed without an address, so the pointer is tested before its family is
    // read.
    if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK)) continue;
    // IFF_UP only says the interface is enabled; IFF_RUNNING says it is operational, which an
    // unplugged cable prevents.
    if (!(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING)) continue;
    const int family = a->ifa_addr->sa_family;
    up = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return up;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values other than EOF, which a plain char can hold for
  // non-ASCII bytes; hence the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { S().targetFrameRate = framesPerSecond; }

// Children that have ended are collected on each call. With WNOHANG, waitpid returns 0 only for
// one still running, so that one stays listed; a reaped pid or an error drops out.
bool Application::SpawnOpener(const std::string& program, const std::string& url) {
  std::string arg0 = program;
  std::string arg1 = url;
  // argv needs writable strings, hence the copies. The address is a single argument, so no shell
  // interprets characters such as & in it.
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  // Openers exit soon after handing the address on: reap the ones done.
  std::erase_if(S().children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
  pid_t pid = 0;
  // The error number is the return value here, not errno.
  const int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (failed != 0) {
    Log::Error("OpenURL: could not start " + program + " (error " + std::to_string(failed) + ")");
    return false;
  }
  S().children.push_back(pid);
  return true;
}

bool Application::OpenURL(std::string_view url) {
  const std::string address(url);
  if (!Lower(address).starts_with("https://") || address.size() <= 8) {
    Log::Warning("OpenURL: only https addresses are opened, not \"" + address + "\"");
    return false;
  }
  if (S().opener) return S().opener(address);
  return SpawnOpener("xdg-open", address);
}

// An empty function brings back the xdg-open default.
void Application::SetUrlOpener(UrlOpener opener) { S().opener = std::move(opener); }

void Application::SetReachabilityCheck(ReachabilityCheck check) { S().check = check; }

NetworkReachability Application::internetReachability() {
  if (S().reachabilityOverride) return *S().reachabilityOverride;
  if (S().check == ReachabilityCheck::AssumeReachable) return NetworkReachability::ReachableViaLocalAreaNetwork;
  return InterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Application::SetReachabilityOverride(std::optional<NetworkReachability> value) {
  S().reachabilityOverride = value;
}

// "zh-Hant_TW.UTF-8" is lowered, cut at the dot and given underscores: "zh_hant_tw". The language
// is then "zh" and the rest "hant_tw", which gives ChineseTraditional.
SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
  std::string text = Lower(locale);
  if (const auto cut = text.find_first_of(".@"); cut != std::string::npos) text.resize(cut);
  for (char& c : text)
    if (c == '-') c = '_';
  const std::string language = text.substr(0, text.find('_'));
  const std::string rest = text.size() > language.size() ? text.substr(language.size() + 1) : std::string();
  if (language == "zh") {
    if (rest.empty()) return SystemLanguage::Chinese;
    if (rest == "tw" || rest == "hk" || rest == "mo" || rest.starts_with("hant"))
      return SystemLanguage::ChineseTraditional;
    // Any other region or script lands here, such as "cn", "sg" or "hans_hk".
    return SystemLanguage::ChineseSimplified;
  }
  static const std::pair<const char*, SystemLanguage> kLanguages[] = {
      {"en", SystemLanguage::English},    {"ja", SystemLanguage::Japanese}, {"fr", SystemLanguage::French},
      {"ko", SystemLanguage::Korean},     {"ru", SystemLanguage::Russian},  {"pl", SystemLanguage::Polish},
      {"pt", SystemLanguage::Portuguese}, {"de", SystemLanguage::German},   {"tr", SystemLanguage::Turkish},
      {"it", SystemLanguage::Italian},    {"es", SystemLanguage::Spanish},
  };
  for (const auto& [code, value] : kLanguages)
    if (language == code) return value;
  return SystemLanguage::Unknown;
}

SystemLanguage Application::systemLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable decides even when its language is unknown: LC_ALL=C with
    // LANG=fr_FR gives Unknown.
    if (value && *value) return LanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

void Application::Quit() { Engine::Quit(); }

namespace {
#if defined(ARENA_DEVELOPMENT) || !defined(NDEBUG)
constexpr bool kDevelopmentBuild = true;
#else
constexpr bool kDevelopmentBuild = false;
#endif
bool developmentBuild = kDevelopmentBuild;
}  // namespace

bool Application::isDevelopmentBuild() { return developmentBuild; }
void Application::SetDevelopmentBuild(bool value) { developmentBuild = value; }

void RegisterApplicationTypes() {
  RegisterReset([] {
    developmentBuild = kDevelopmentBuild;
    // Taken out before the state is overwritten; otherwise the pids would be lost and those
    // processes never reaped.
    std::vector<pid_t> children = std::move(S().children);
    S() = AppState{};
    S().children = std::move(children);
    // Tests never start a browser: a test that looks at the addresses installs its own opener.
    S().opener = [](const std::string&) { return false; };
  });
}

}  // namespace engine
