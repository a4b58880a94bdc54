#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "run_model/save/PlayerSave.h"

// The kept-alive owner of the saved settings, and the progress writes on the
// preference store. The progress writes need no instance.
class SaveManager : public engine::Component {
 public:
  static constexpr const char* SaveKey = "save";
  // Where an unreadable "save" text is kept, once, before the defaults replace it.
  static constexpr const char* UnreadableKey = "save_unreadable";

  // The instance in use, or null.
  static SaveManager* Instance();

  PlayerSave state;

  void Awake() override;

  void Load();
  void Save();
  void NewSave();

  // Stores value under name + "_LOCK".
  static void UpdateLockState(const std::string& name, int value);
  // Stores level under name + "_Level" only when it beats the saved best (-1 when none).
  static void UpdateCharacterMaxLevel(const std::string& name, int level);
  static void SaveIntKeyValueData(const std::string& key, int value);

  // The stored form, and back. Reading is tolerant: a missing element keeps
  // its default, a value that is not true/false/1/0 keeps its default with a
  // log line; text that is not a PlayerSave document gives none.
  static std::string Serialize(const PlayerSave& save);
  static std::optional<PlayerSave> Deserialize(const std::string& text);
};
