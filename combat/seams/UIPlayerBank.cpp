// STAND-IN: deleted by the HUD's own work.
#include "combat/seams/UIPlayerBank.h"

#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "engine/core/TypeRegistry.h"

UIPlayerBank* UIPlayerBank::Instance() { return SceneSingleton<UIPlayerBank>::Get(); }
void UIPlayerBank::ClearInstance() { SceneSingleton<UIPlayerBank>::Clear(); }

// Keeps both values as given, without clamping. No ratio is taken, so a maxValue of 0 causes no
// division.
void DamageVignette::UpdateFromHp(float currentValue, float maxValue) {
  ++updates;
  lastCurrent = currentValue;
  lastMax = maxValue;
}

void RegisterUIPlayerBankTypes() {
  ARENA_REGISTER_TYPE(DamageVignette);
  ARENA_REGISTER_TYPE(UIPlayerBank, ARENA_FIELD(HealthSlider), ARENA_FIELD(HealthValue), ARENA_FIELD(DamageVignette));
  // Only the panel is listed for clearing; the vignette has no singleton and is reached through
  // the panel's reference.
  SceneCaches::Register("UIPlayerBank", &UIPlayerBank::ClearInstance);
}
