#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "run_model/text/LanguageTable.h"

// The settings menu's language choice: a drop-down of the thirteen interface
// languages. Choosing one switches the language live and tells the pages.
class MenuSettings : public engine::Component {
 public:
  // Display name to localisation code, in the order the drop-down lists them.
  static inline const std::array<LanguageTable::Entry, 13>& LanguageDic = LanguageTable::Entries();

  engine::Ref<engine::Dropdown> languageSettings;

  void Start() override;
  void OnDestroy() override;

  // `value` is ignored: the language is the one the caption shows.
  void DropdownChangeValue(int value);

  // Where the drop-down starts: the saved language's row, the last row for a
  // name the table lacks.
  static int SavedRow();

 private:
  int m_Listener = 0;
};
