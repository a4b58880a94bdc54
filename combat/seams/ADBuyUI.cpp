// STAND-IN: deleted by the watch-ads dialog's own work.
#include "combat/seams/ADBuyUI.h"

#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"

void ADBuyUI::InitADData(int need, int watched, int left, int per_run, std::function<void()> yes,
                         std::function<void()> no) {
  ++inits;
  shown = {need, watched, left, per_run};
  m_Yes = std::move(yes);
  m_No = std::move(no);
  m_Shown = true;
  if (ShownHandler) ShownHandler(*this);
}

void ADBuyUI::UpdateADText(int need, int watched, int left, int per_run) {
  ++updates;
  shown = {need, watched, left, per_run};
}

void ADBuyUI::Hide() { m_Shown = false; }

void ADBuyUI::PressYes() {
  if (!m_Shown || !m_Yes) return;
  // A copy: the answer may replace the dialog's callbacks.
  auto yes = m_Yes;
  yes();
}

void ADBuyUI::PressNo() {
  if (!m_Shown || !m_No) return;
  auto no = m_No;
  m_Shown = false;
  no();
}

void RegisterADBuyUITypes() {
  ARENA_REGISTER_TYPE(ADBuyUI);
  engine::RegisterReset([] { ADBuyUI::ShownHandler = nullptr; });
}
