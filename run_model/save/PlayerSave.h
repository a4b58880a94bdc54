#pragma once

#include <optional>
#include <string>

// The settings kept from one start to the next, stored as XML under "save".
struct PlayerSave {
  bool ShowPing = false;
  bool ShowFrameRate = true;
  // The chosen language's display name ("English", "简体中文"); none until chosen.
  std::optional<std::string> LanguageCode;

  bool operator==(const PlayerSave&) const = default;
};
