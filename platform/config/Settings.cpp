#include "platform/config/Settings.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace {

// The initialisers here are the settings' defaults, since Reset assigns a fresh object.
// `adCredentials` is keyed by the full dotted name, such as "ads.GADReward.AppKey".
struct Values {
  std::string configHost;
  float configTimeout = 10.0f;
  std::string pagesHost;
  std::string agreementPath = "/agreement.html";
  std::string analyticsKey;
  bool checkInterfaces = false;
  float adLoadSeconds = 0.5f;
  float adViewSeconds = 3.0f;
  std::string adAnswer = "fill";
  std::string hykbGameId;
  std::map<std::string, std::string, std::less<>> adCredentials;
};

// The managers whose networks need an application key or unit id the
// document may leave out; shipped empty, so no key of ours is in the game.
constexpr std::string_view kCredentialManagers[] = {
    "MetaAdBannerADMgr", "MetaAdFullscreenMgr", "MetaAdInterstitialADMgr",
    "MetaAdVideoADMgr",  "ADUnionBannerADMgr",  "ADUnionInterstitialADMgr",
    "ADUnionVideoADMgr", "HuaweiBannerADMgr",   "HuaweiInterstitialADMgr",
    "HuaweiRewardADMgr", "HuaweiSplashADMgr",   "LGRewardADMgr",
    "LGFullscreenADMgr", "GADBanner",           "GADInterstitial",
    "GADReward",
};

// Splits at the last dot: "ads.GADReward.AppKey" has it at 13, which gives the manager "GADReward"
// and the field "AppKey". Both must match exactly, case included.
bool IsCredentialKey(std::string_view key) {
  if (!key.starts_with("ads.")) return false;
  const auto dot = key.rfind('.');
  const std::string_view field = key.substr(dot + 1);
  // In "ads.AppKey" the last dot is the one at 3, inside the prefix. Without the guard 3 - 4 would
  // wrap to a huge length and take "AppKey" as the manager; with it the manager is empty and
  // matches nothing.
  const std::string_view manager = key.substr(4, dot > 4 ? dot - 4 : 0);
  if (field != "AppKey" && field != "PosID") return false;
  for (std::string_view m : kCredentialManagers)
    if (m == manager) return true;
  return false;
}

// Empty text passes, so a later layer can clear a credential that an earlier one set.
bool IsCredential(std::string_view text) {
  if (text.size() > 256) return false;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c)) && std::string_view("+/=._-").find(c) == std::string_view::npos)
      return false;
  return true;
}

// A number of seconds in [low, high] (a NaN is none).
bool ReadSeconds(const std::string& value, float low, float high, float& out) {
  float seconds = 0;
  // from_chars ignores the locale and takes no leading blank or plus sign. It stops at the first
  // character that does not fit, so `end` must be compared with the end of the text to refuse
  // "10s".
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  // The range test is written as a negated "inside" because comparisons with NaN are false: "below
  // low or above high" would let NaN through.
  if (error != std::errc() || end != value.data() + value.size() || !(seconds >= low && seconds <= high)) return false;
  out = seconds;
  return true;
}

// A local static is built on first use, so the values are ready even for a caller that runs during
// static initialisation.
Values& V() {
  static Values values;
  return values;
}

// A host name with an optional port: letters, digits, dots, dashes, and one
// colon before digits. Nothing that could change the address around it.
bool IsHost(std::string_view text) {
  if (text.empty() || text.size() > 253) return false;
  const auto colon = text.find(':');
  // Without a colon, find gives npos and this takes the whole text. "host:8080" splits into "host"
  // and "8080", while in "a:b:1" the port part is "b:1", which the digit test refuses.
  const std::string_view name = text.substr(0, colon);
  if (name.empty() || name.front() == '.' || name.front() == '-') return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  if (colon == std::string_view::npos) return true;
  const std::string_view port = text.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (char c : port)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Characters such as "?", "#", "%" and blanks are refused, so the setting can't add a query or a
// fragment to the page's address.
bool IsPath(std::string_view text) {
  if (text.empty() || text.front() != '/' || text.size() > 200) return false;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c)) && std::string_view("/._-").find(c) == std::string_view::npos)
      return false;
  return true;
}

bool IsAnalyticsKey(std::string_view text) {
  if (text.size() != 24) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'a' && c <= 'f')) return false;
  return true;
}

// Sets one key from its text; the reason it did not fit, or empty. `kept`
// is cleared when the key took a fall-back instead of keeping its value.
std::string SetValue(const std::string& key, const std::string& value, bool& kept) {
  Values& v = V();
  if (key == "config.host") {
    // Empty is tested first because IsHost refuses it. Here it is a valid value that clears the
    // host set by an earlier layer.
    if (!value.empty() && !IsHost(value)) return "not a host name";
    v.configHost = value;
  } else if (key == "config.timeout_s") {
    // The smallest positive float as the low end: any time above 0.
    if (!ReadSeconds(value, std::numeric_limits<float>::denorm_min(), 120.0f, v.configTimeout))
      return "not a number of seconds in (0, 120]";
  } else if (key == "pages.host") {
    if (!value.empty() && !IsHost(value)) return "not a host name";
    v.pagesHost = value;
  } else if (key == "pages.agreement") {
    // Unlike the hosts, the path can't be cleared: empty text is refused and the earlier path
    // stays.
    if (!IsPath(value)) return "not a path starting with /";
    v.agreementPath = value;
  } else if (key == "analytics.key") {
    if (!value.empty() && !IsAnalyticsKey(value)) return "not 24 lower-case hexadecimal digits";
    v.analyticsKey = value;
  } else if (key == "net.check") {
    if (value != "interfaces" && value != "assume") return "neither \"interfaces\" nor \"assume\"";
    v.checkInterfaces = value == "interfaces";
  } else if (key == "ads.standin.load_s") {
    if (!ReadSeconds(value, 0.0f, 60.0f, v.adLoadSeconds)) return "not a number of seconds in [0, 60]";
  } else if (key == "ads.standin.view_s") {
    if (!ReadSeconds(value, 0.0f, 600.0f, v.adViewSeconds)) return "not a number of seconds in [0, 600]";
  } else if (key == "ads.standin.answer") {
    if (value == "fill" || value == "fail" || value == "nofill") {
      v.adAnswer = value;
    } else {
      // An answer we do not know plays the ad rather than stopping the game's ad-paid rewards.
      v.adAnswer = "fill";
      // This branch returns a reason although it has stored a value, so Set must not claim that
      // the old one was kept. If a file says "fail" and the command line gives an unknown word,
      // the result is "fill", not "fail".
      kept = false;
      return "\"" + value + "\" is neither \"fill\", \"fail\" nor \"nofill\"; \"fill\" is used";
    }
  } else if (key == "hykb.game_id") {
    if (!value.empty() && (value.size() != 5 || value.find_first_not_of("0123456789") != std::string::npos))
      return "not 5 decimal digits";
    v.hykbGameId = value;
  } else if (IsCredentialKey(key)) {
    if (!IsCredential(value)) return "not letters, digits or +/=._- (at most 256)";
    // Stored under the full key, the same text that AdCredential puts together again for its
    // lookup.
    v.adCredentials[key] = value;
  } else {
    return "no such setting";
  }
  return "";
}

// Sets one key; a value that does not fit is logged under `source`.
bool Set(const std::string& key, const std::string& value, std::string_view source) {
  bool kept = true;
  const std::string why = SetValue(key, value, kept);
  if (why.empty()) return true;
  engine::Log::Error("Settings: " + std::string(source) + ": field '" + key + "': " + why +
                     (kept ? "; kept as it was" : ""));
  return false;
}

void ReadDocument(std::string_view text, const std::string& source) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Error("Settings: " + source + ": not a JSON object; its settings are ignored");
    return;
  }
  // Entries are applied one by one, so a bad one does not stop the rest.
  for (const auto& [key, value] : doc.items()) {
    std::string asText;
    // Text is taken as it is and a number is printed back to text, so 10 and "10" both reach
    // SetValue as "10" and pass the same checks as a command-line value. Booleans, null, arrays
    // and nested objects are refused.
    if (value.is_string())
      asText = value.get<std::string>();
    else if (value.is_number())
      asText = value.dump();
    else {
      engine::Log::Error("Settings: " + source + ": field '" + key + "': not a text or a number; kept as it was");
      continue;
    }
    Set(key, asText, source);
  }
}

}  // namespace

void Settings::ReadFile(const std::filesystem::path& file) {
  std::error_code ec;
  // The overload with an error code does not throw. A path that can't be examined also gives false
  // here and is passed over like a missing file, without a log line.
  if (!std::filesystem::exists(file, ec)) return;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Tests `in` and not `text`, because inserting an empty file sets the fail bit of `text`. An
  // empty file therefore goes on to ReadDocument and is logged as not being a JSON object.
  if (!in) {
    engine::Log::Error("Settings: " + file.string() + ": could not be read; its settings are ignored");
    return;
  }
  ReadDocument(text.str(), file.string());
}

std::filesystem::path Settings::UserFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  // A relative XDG_CONFIG_HOME counts as unset and HOME is used instead. With HOME missing or
  // empty too, the result is an empty path, which Load takes as no player file.
  if (config && *config && std::filesystem::path(config).is_absolute()) {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    base = std::filesystem::path(home) / ".config";
  }
  return base / "arena" / "settings.json";
}

bool Settings::Apply(std::string_view assignment, std::string_view source) {
  // Splits at the first "=", so the value may contain more of them: "ads.GADReward.AppKey=ab="
  // sets "ab=". Nothing after the sign means an empty value.
  const auto equals = assignment.find('=');
  if (equals == std::string_view::npos) {
    engine::Log::Error("Settings: " + std::string(source) + ": \"" + std::string(assignment) +
                       "\" is not key=value; ignored");
    return false;
  }
  return Set(std::string(assignment.substr(0, equals)), std::string(assignment.substr(equals + 1)), source);
}

void Settings::Load(const std::vector<std::string>& overrides) {
  // Starts from the defaults, so a second Load keeps nothing from the first.
  Reset();
  // The data folder is asked for at this moment, so whatever decides it must have run before Load.
  ReadFile(engine::Resources::root() / "Config" / "Settings.json");
  if (const auto user = UserFile(); !user.empty()) ReadFile(user);
  // The result is ignored on purpose of the loop going on: a bad override has been logged by then
  // and the ones after it still apply.
  for (const std::string& assignment : overrides) Apply(assignment);
}

const std::string& Settings::ConfigHost() { return V().configHost; }
float Settings::ConfigTimeoutSeconds() { return V().configTimeout; }
const std::string& Settings::PagesHost() { return V().pagesHost; }
const std::string& Settings::AgreementPath() { return V().agreementPath; }
const std::string& Settings::AnalyticsKey() { return V().analyticsKey; }
bool Settings::CheckNetworkInterfaces() { return V().checkInterfaces; }
float Settings::AdStandInLoadSeconds() { return V().adLoadSeconds; }
float Settings::AdStandInViewSeconds() { return V().adViewSeconds; }
const std::string& Settings::AdStandInAnswer() { return V().adAnswer; }
const std::string& Settings::HykbGameId() { return V().hykbGameId; }
// Returns a copy, since a missing entry has no stored string to refer to. An unknown manager or
// field is not an error and gives the same empty text as an unset one.
std::string Settings::AdCredential(std::string_view managerClass, std::string_view field) {
  const auto it = V().adCredentials.find("ads." + std::string(managerClass) + "." + std::string(field));
  return it == V().adCredentials.end() ? std::string() : it->second;
}

// Assigns into the same object, so references from the getters stay valid but now read the
// defaults.
void Settings::Reset() { V() = Values{}; }

void RegisterSettingsTypes() {
  engine::RegisterReset([] { Settings::Reset(); });
}
