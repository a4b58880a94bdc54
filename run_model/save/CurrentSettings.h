#pragma once

#include <string>

#include "engine/core/Component.h"

// The kept-alive component that applies the saved settings at start-up and
// changes them when the player does: frame-rate display, ping display,
// language. It reads and writes the record of SaveManager::Instance().
class CurrentSettings : public engine::Component {
 public:
  static CurrentSettings* Instance();

  bool ShowPing = false;
  bool ShowFrameRate = true;

  void Awake() override;
  void Start() override;

  void UpdateShowFrameRate(bool value);
  void UpdateShowPing(bool value);
  void UpdateSave();
  void InitSettings();
  void InitLanguage();
  // `languageCode` is a display name of the language table; a name not in
  // the table changes nothing.
  void UpdateLanguage(const std::string& languageCode);
  // The localisation's current language code.
  static std::string GetCurLanguage();
};
