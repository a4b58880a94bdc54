/*
 * Applies the saved display and language settings at start-up and writes each later change back.
 * One instance survives scene loads; its Start pushes the stored record through the same update
 * methods the player's changes use. Each update sets the live value, then the record, then saves,
 * and without a SaveManager only the live value changes.
 */
#include "run_model/save/CurrentSettings.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/text/Localization.h"
#include "run_model/save/SaveManager.h"
#include "run_model/text/LanguageTable.h"

namespace {
engine::Ref<CurrentSettings> instance_;
// Limits the missing-manager error to one line, since State runs on each settings update.
bool toldNoSaveManager = false;

// The record in use, or null (one log line) without a save manager.
PlayerSave* State() {
  if (SaveManager* save = SaveManager::Instance()) return &save->state;
  if (!toldNoSaveManager) {
    toldNoSaveManager = true;
    engine::Log::Error("CurrentSettings: no SaveManager in the scenes; settings are applied but not stored");
  }
  return nullptr;
}

void Store() {
  if (SaveManager* save = SaveManager::Instance()) save->Save();
}
}  // namespace

CurrentSettings* CurrentSettings::Instance() { return instance_.get(); }

// The first instance stays; a later one destroys its own game object and leaves instance_ as it
// was.
void CurrentSettings::Awake() {
  if (instance_ && instance_.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(gameObject());
}

void CurrentSettings::Start() {
  // Keeps a duplicate that is being destroyed from applying settings.
  if (instance_.get() != this) return;
  UpdateSave();
  InitLanguage();
}

void CurrentSettings::UpdateShowFrameRate(bool value) {
  ShowFrameRate = value;
  if (PlayerSave* state = State()) state->ShowFrameRate = value;
  Store();
}

void CurrentSettings::UpdateShowPing(bool value) {
  ShowPing = value;
  if (PlayerSave* state = State()) state->ShowPing = value;
  Store();
}

// Without a record, each setting is passed its own current value and so stays as it is.
void CurrentSettings::UpdateSave() {
  const PlayerSave* state = State();
  UpdateShowFrameRate(state ? state->ShowFrameRate : ShowFrameRate);
  UpdateShowPing(state ? state->ShowPing : ShowPing);
}

void CurrentSettings::InitSettings() { UpdateSave(); }

void CurrentSettings::InitLanguage() {
  const PlayerSave* state = State();
  if (state && state->LanguageCode && !state->LanguageCode->empty()) {
    // The argument refers to the string inside the record that UpdateLanguage assigns to;
    // assigning a std::string to itself leaves it unchanged.
    UpdateLanguage(*state->LanguageCode);
    return;
  }
  const engine::SystemLanguage system = engine::Application::systemLanguage();
  const bool chinese = system == engine::SystemLanguage::Chinese ||
                       system == engine::SystemLanguage::ChineseSimplified ||
                       system == engine::SystemLanguage::ChineseTraditional;
  // The pick is stored as well, so the next start takes the branch above and no longer asks the
  // system.
  UpdateLanguage(chinese ? "简体中文" : "English");
}

void CurrentSettings::UpdateLanguage(const std::string& languageCode) {
  const std::optional<std::string> code = LanguageTable::CodeOf(languageCode);
  // Returning before the store keeps a name the table does not know out of the record.
  if (!code) return;
  engine::Localization::SetCurrentLanguage(*code);
  if (PlayerSave* state = State()) state->LanguageCode = languageCode;
  Store();
}

std::string CurrentSettings::GetCurLanguage() { return engine::Localization::CurrentLanguage(); }

void RegisterCurrentSettingsTypes() {
  ARENA_REGISTER_TYPE(CurrentSettings);
  engine::RegisterReset([] {
    instance_.Reset();
    toldNoSaveManager = false;
  });
}
