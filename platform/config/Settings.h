#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The game's own settings: a flat JSON object of dotted keys. Read in layers,
// each replacing what the one before set: the shipped "Config/Settings.json"
// in the data folder, then the player's "$XDG_CONFIG_HOME/arena/settings.json"
// (~/.config when unset), then "--set=key=value" from the command line.
// A broken file, an unknown key or a value of the wrong kind is logged with
// the file and the key, and that key keeps the value it had.
//
// Keys (defaults in brackets):
//   config.host       host of the remote configuration document ["": the shipped copy]
//   config.timeout_s  seconds the document may take [10]
//   pages.host        host of the agreement and privacy pages [""]
//   pages.agreement   path of the agreement page ["/agreement.html"]
//   analytics.key     the analytics service's 24-hex-digit application key [""]
//   net.check         "interfaces" to look for a network, else assume one ["assume"]
//   ads.standin.load_s   seconds the desktop ad network takes to answer a load [0.5]
//   ads.standin.view_s   seconds a desktop video plays before it completes [3]
//   ads.standin.answer   how the desktop network answers loads: "fill", "fail" or "nofill" ["fill"]
//   hykb.game_id      the game's 5-digit id in the play-time-limited store [""]
//   ads.<manager>.AppKey, ads.<manager>.PosID   fall-back credentials of the MetaAd,
//                     ADUnion, Huawei, LG and GAD managers, used when the
//                     configuration document gives none [""]
class Settings {
 public:
  static void Load(const std::vector<std::string>& overrides = {});
  // One "key=value" text; false (and a log line naming `source`) when it
  // names no key or its value does not fit.
  static bool Apply(std::string_view assignment, std::string_view source = "--set");
  // Reads one settings file; a missing file is no fault.
  static void ReadFile(const std::filesystem::path& file);
  static std::filesystem::path UserFile();

  static const std::string& ConfigHost();
  static float ConfigTimeoutSeconds();
  static const std::string& PagesHost();
  static const std::string& AgreementPath();
  static const std::string& AnalyticsKey();
  static bool CheckNetworkInterfaces();
  static float AdStandInLoadSeconds();
  static float AdStandInViewSeconds();
  static const std::string& AdStandInAnswer();
  static const std::string& HykbGameId();
  // The fall-back "AppKey" or "PosID" of one manager class; empty when unset.
  static std::string AdCredential(std::string_view managerClass, std::string_view field);

  // Back to the defaults.
  static void Reset();
};
