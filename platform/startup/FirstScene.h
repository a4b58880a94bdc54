#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/task/Task.h"

// The configuration scene: sets the frame rate, reads the remote
// configuration document once, hands its text to the ad registry and to the
// configuration record, then loads "Menu".
//
// The document comes from "https://" + the config.host setting + DocumentPath
// (plain http to a loopback host, for tests), or from the shipped copy
// "Config/ClientDynamicConfig_17" in the data folder when no host is set.
// Only a JSON object counts: a failed transfer, an error status, an empty or
// malformed body or a missing file gives one error line, the record keeps
// its defaults, the registry gets nothing, and "Menu" loads all the same.
class FirstScene : public engine::Component {
 public:
  static constexpr const char* DocumentPath = "/vorka/ClientConfig/1.00/ClientDynamicConfig_17.json";
  static constexpr const char* ShippedDocument = "Config/ClientDynamicConfig_17";

  void Start() override;

  // Where the document comes from: an address, or empty for the shipped copy.
  static std::string DocumentUrl();

 private:
  engine::Task Configure();
  // Hands a fetched text on; false (after one error line naming `source`)
  // when it is not a JSON object.
  static bool Apply(const std::string& text, const std::string& source);

  std::string URL;
};
