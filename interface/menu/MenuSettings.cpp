/*
 * Fills the language drop-down from the table, preselects the saved language and hands a new
 * choice to the settings. Start fills first and subscribes last; from then on a change runs
 * DropdownChangeValue, which reads the caption, calls UpdateLanguage and then sends the language
 * event. OnDestroy ends the subscription.
 */
#include "interface/menu/MenuSettings.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/ui/Text.h"
#include "run_model/events/EventHelper.h"
#include "run_model/save/CurrentSettings.h"
#include "run_model/save/SaveManager.h"

// Compares the saved value with the entries' names, the same strings the caption later hands to
// UpdateLanguage. Without a save manager or a stored language it also gives the last row, 12 of
// the thirteen.
int MenuSettings::SavedRow() {
  const SaveManager* save = SaveManager::Instance();
  const int last = static_cast<int>(LanguageDic.size()) - 1;
  if (!save || !save->state.LanguageCode) return last;
  for (int row = 0; row <= last; ++row)
    if (*save->state.LanguageCode == LanguageDic[static_cast<size_t>(row)].name) return row;
  return last;
}

void MenuSettings::Start() {
  if (!languageSettings) {
    engine::Log::Warning("MenuSettings on \"" + name() + "\": field languageSettings is not set; no language choice");
    return;
  }
  std::vector<std::string> names;
  for (const LanguageTable::Entry& entry : LanguageDic) names.emplace_back(entry.name);
  languageSettings->ClearOptions();
  languageSettings->AddOptions(names);
  // Preselecting must not count as a choice: the value is set without notice, and the listener is
  // added further down.
  languageSettings->SetValueWithoutNotify(SavedRow());
  languageSettings->RefreshShownValue();
  engine::Ref<MenuSettings> self(this);
  m_Listener = languageSettings->onValueChanged().AddListener([self](int value) {
    if (MenuSettings* settings = self.get()) settings->DropdownChangeValue(value);
  });
}

void MenuSettings::OnDestroy() {
  // Zero means that Start never subscribed, so there is nothing to remove.
  if (m_Listener != 0 && languageSettings) languageSettings->onValueChanged().RemoveListener(m_Listener);
  m_Listener = 0;
}

void MenuSettings::DropdownChangeValue(int /*value*/) {
  const engine::Text* caption = languageSettings ? languageSettings->captionText() : nullptr;
  if (!caption) {
    engine::Log::Warning("MenuSettings on \"" + name() + "\": the drop-down has no captionText; the language stays");
    return;
  }
  if (CurrentSettings* settings = CurrentSettings::Instance())
    settings->UpdateLanguage(caption->text());
  else
    engine::Log::Warning("MenuSettings: no CurrentSettings in the scenes; the language stays");
  // Sent after UpdateLanguage, so that listeners re-reading their texts do so with the choice
  // already handed on.
  EventHelper::DispatchChangeLanguage();
}

void RegisterMenuSettingsTypes() { ARENA_REGISTER_TYPE(MenuSettings, ARENA_FIELD(languageSettings)); }
