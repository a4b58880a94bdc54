/*
 * Hooks the button's click to UISFX at Start, and reads the sound kind from scene data by name.
 */
#include "interface/sound/ButtonClickSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIFields.h"
#include "interface/sound/UISFX.h"

bool ReadTemplateField(const nlohmann::json& j, UISFXType& out) {
  static const char* const names[] = {"Click", "Close", "Other"};
  return engine::ReadEnumField(j, out, names);
}

void ButtonClickSound::Start() {
  button = GetComponent<engine::Button>();
  if (!button) return;
  // Copied so the listener holds no pointer to this component; a later change of iSFXType is not
  // heard.
  const UISFXType kind = iSFXType;
  button->onClick().AddListener([kind] {
    if (UISFX* sfx = UISFX::Instance()) sfx->PlayrAudio(kind, nullptr);
  });
}

void RegisterButtonClickSoundTypes() { ARENA_REGISTER_TYPE(ButtonClickSound, ARENA_FIELD(iSFXType)); }
