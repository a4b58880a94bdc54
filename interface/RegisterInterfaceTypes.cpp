#include "interface/RegisterInterfaceTypes.h"

#include "combat/RegisterCombatTypes.h"

// One per file that registers something, in the files' path order.
void RegisterUICardBaseTypes();
void RegisterUISynergyTypes();
void RegisterUIInGameShopTypes();
void RegisterUIPlayerAttributesTypes();
void RegisterEmojiTextTypes();

void RegisterInterfaceTypes() {
  static const bool registered = [] {
    RegisterCombatTypes();
    RegisterUICardBaseTypes();
    RegisterUISynergyTypes();
    RegisterUIInGameShopTypes();
    RegisterUIPlayerAttributesTypes();
    RegisterEmojiTextTypes();
    return true;
  }();
  (void)registered;
}
