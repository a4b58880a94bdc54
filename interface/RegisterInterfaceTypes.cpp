#include "interface/RegisterInterfaceTypes.h"

#include "combat/RegisterCombatTypes.h"

// One per file that registers something, in the files' path order.
void RegisterUISynergyTypes();
void RegisterUIPlayerAttributesTypes();
void RegisterEmojiTextTypes();

void RegisterInterfaceTypes() {
  static const bool registered = [] {
    RegisterCombatTypes();
    RegisterUISynergyTypes();
    RegisterUIPlayerAttributesTypes();
    RegisterEmojiTextTypes();
    return true;
  }();
  (void)registered;
}
