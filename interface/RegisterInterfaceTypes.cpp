#include "interface/RegisterInterfaceTypes.h"

#include "combat/RegisterCombatTypes.h"

// One per file that registers something, in the files' path order.
void RegisterEmojiTextTypes();

void RegisterInterfaceTypes() {
  static const bool registered = [] {
    RegisterCombatTypes();
    RegisterEmojiTextTypes();
    return true;
  }();
  (void)registered;
}
