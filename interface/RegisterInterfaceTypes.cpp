/*
 * Gathers the interface layer's registration into one entry point, which runs the combat layer's
 * registration and then the per-file functions declared below. Those functions are declared here
 * and not in headers, so a new one needs both a declaration and a call in this file; with the
 * declaration alone, this entry point does not reach its types.
 */
#include "interface/RegisterInterfaceTypes.h"

#include "combat/RegisterCombatTypes.h"

// One per file that registers something, in the files' path order.
void RegisterUICardBaseTypes();
void RegisterUIItemBaseTypes();
void RegisterUISynergyTypes();
void RegisterUIWeaponCardTypes();
void RegisterDamageVignetteTypes();
void RegisterUIPlayerBankTypes();
void RegisterUILevelUPTypes();
void RegisterFixScreenTypes();
void RegisterFrameRateTypes();
void RegisterMenuSettingsTypes();
void RegisterMenuUITypes();
void RegisterUIGameFinishTypes();
void RegisterUIMenuPauseTypes();
void RegisterShowPlayerTypes();
void RegisterUIChoicePageTypes();
void RegisterUIEliteContainerTypes();
void RegisterUIInGameShopTypes();
void RegisterButtonClickSoundTypes();
void RegisterMusicManagerTypes();
void RegisterUISFXTypes();
void RegisterUIPlayerAttributesTypes();
void RegisterEmojiTextTypes();
void RegisterLocalizedTextTypes();
void RegisterUITextTypes();

void RegisterInterfaceTypes() {
  // The initialiser of a function-local static runs once, on the first call, and C++ makes
  // concurrent first callers wait for it. None of the functions called inside may call
  // RegisterInterfaceTypes again, since re-entering the initialiser is undefined behaviour.
  static const bool registered = [] {
    RegisterCombatTypes();
    RegisterUICardBaseTypes();
    RegisterUIItemBaseTypes();
    RegisterUISynergyTypes();
    RegisterUIWeaponCardTypes();
    RegisterDamageVignetteTypes();
    RegisterUIPlayerBankTypes();
    RegisterUILevelUPTypes();
    RegisterFixScreenTypes();
    RegisterFrameRateTypes();
    RegisterMenuSettingsTypes();
    RegisterMenuUITypes();
    RegisterUIGameFinishTypes();
    RegisterUIMenuPauseTypes();
    RegisterShowPlayerTypes();
    RegisterUIChoicePageTypes();
    RegisterUIEliteContainerTypes();
    RegisterUIInGameShopTypes();
    RegisterButtonClickSoundTypes();
    RegisterMusicManagerTypes();
    RegisterUISFXTypes();
    RegisterUIPlayerAttributesTypes();
    RegisterEmojiTextTypes();
    RegisterLocalizedTextTypes();
    RegisterUITextTypes();
    return true;
  }();
  (void)registered;
}
