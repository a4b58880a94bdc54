#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class SystemLanguage {
  Unknown,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  English,
  Japanese,
  French,
  Korean,
  Russian,
  Polish,
  Portuguese,
  German,
  Turkish,
  Italian,
  Spanish,
};

// The application as the game sees it: frame-rate target, the browser, the
// network and the system's language. Main thread only.
class Application {
 public:
  // -1 until set (the platform's own pace).
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Opens an https address in the desktop's browser (xdg-open, started
  // without a shell). Any other address is refused with a log line.
  static bool OpenURL(std::string_view url);
  // What opens an accepted address; the default starts xdg-open. The test
  // reset installs one that opens nothing and returns false.
  using UrlOpener = std::function<bool(const std::string& url)>;
  static void SetUrlOpener(UrlOpener opener);
  // Starts `program url` found on PATH and does not wait for it.
  static bool SpawnOpener(const std::string& program, const std::string& url);

  // How reachability is decided. The desktop assumes a network (an offline
  // desktop must still play); Interfaces looks for an interface that is up
  // and not the loopback one.
  enum class ReachabilityCheck { AssumeReachable, Interfaces };
  static void SetReachabilityCheck(ReachabilityCheck check);
  static NetworkReachability internetReachability();
  // Tests: a fixed answer, or none to go back to the check.
  static void SetReachabilityOverride(std::optional<NetworkReachability> value);

  // A development build: Debug builds or ones configured with
  // ARENA_DEVELOPMENT. Gates debug-only log lines; tests set it, and the test
  // reset puts back the build's own answer.
  static bool isDevelopmentBuild();
  static void SetDevelopmentBuild(bool value);

  // From LC_ALL, else LC_MESSAGES, else LANG (the first one set and not empty).
  static SystemLanguage systemLanguage();
  // "zh_CN.UTF-8", "zh-TW", "en_GB@euro" ...; "C", "POSIX" and unknown codes are Unknown.
  static SystemLanguage LanguageFromLocale(std::string_view locale);

  static void Quit();
};

}  // namespace engine
