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
void RegisterMenuUITypes();
void RegisterShowPlayerTypes();
void RegisterUIChoicePageTypes();
void RegisterUIGameFinishTypes();
void RegisterUIMenuPauseTypes();
void RegisterUIEliteContainerTypes();
void RegisterUIInGameShopTypes();
void RegisterButtonClickSoundTypes();
void RegisterMusicManagerTypes();
void RegisterUISFXTypes();
void RegisterUIPlayerAttributesTypes();
void RegisterEmojiTextTypes();
void RegisterUITextTypes();

void RegisterInterfaceTypes() {
  static const bool registered = [] {
    RegisterCombatTypes();
    RegisterUICardBaseTypes();
    RegisterUIItemBaseTypes();
    RegisterUISynergyTypes();
    RegisterUIWeaponCardTypes();
    RegisterDamageVignetteTypes();
    RegisterUIPlayerBankTypes();
    RegisterUILevelUPTypes();
    RegisterMenuUITypes();
    RegisterShowPlayerTypes();
    RegisterUIChoicePageTypes();
    RegisterUIGameFinishTypes();
    RegisterUIMenuPauseTypes();
    RegisterUIEliteContainerTypes();
    RegisterUIInGameShopTypes();
    RegisterButtonClickSoundTypes();
    RegisterMusicManagerTypes();
    RegisterUISFXTypes();
    RegisterUIPlayerAttributesTypes();
    RegisterEmojiTextTypes();
    RegisterUITextTypes();
    return true;
  }();
  (void)registered;
}
