/*
 * Puts a yes/no offer on screen: `InitADData` stores the two answers, writes the counts and
 * activates the object, and each button method then runs its stored answer. A press doesn't clear
 * the answers, so they stay in place until the next `InitADData`.
 */
#include "platform/ads/dialog/ADBuyUI.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "run_model/text/GameText.h"

void ADBuyUI::InitADData(int needadCount, int lookadCount, int leftCount, int useCount, std::function<void()> yes,
                         std::function<void()> no) {
  m_Yes = std::move(yes);
  m_No = std::move(no);
  UpdateADText(needadCount, lookadCount, leftCount, useCount);
  // Shown last: whatever reacts to the showing finds the new answers and texts.
  gameObject()->SetActive(true);
}

void ADBuyUI::UpdateADText(int needadCount, int lookadCount, int leftCount, int useCount) {
  // Either text may be unset and is then skipped. Watched comes before needed: needadCount 5 with
  // lookadCount 2 gives "2/5".
  if (ADLookCount)
    ADLookCount->SetText(
        GameText::SafeFormat("{0}/{1}", {std::to_string(lookadCount), std::to_string(needadCount)}, "ADLookCount"));
  if (UseCount)
    UseCount->SetText(GameText::SafeFormat(GameText::ADFunctionText,
                                           {std::to_string(leftCount), std::to_string(useCount)}, "ADFunctionText"));
}

void ADBuyUI::OnClickYes() {
  // A copy: the answer may replace the dialog's callbacks while it runs.
  if (auto yes = m_Yes) yes();
}

void ADBuyUI::OnClickNo() {
  // Copied before hiding and run after it: the answer may store a new pair and show the dialog
  // again, which a later `Hide` would undo.
  auto no = m_No;
  Hide();
  if (no) no();
}

void ADBuyUI::Hide() { gameObject()->SetActive(false); }

bool ADBuyUI::IsShow() const { return gameObject()->activeSelf(); }

void RegisterADBuyUITypes() {
  ARENA_REGISTER_TYPE(ADBuyUI, ARENA_FIELD(ADLookCount), ARENA_FIELD(UseCount), ARENA_METHOD(OnClickYes),
                      ARENA_METHOD(OnClickNo));
}
