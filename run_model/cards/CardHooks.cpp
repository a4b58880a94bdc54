#include "run_model/cards/CardHooks.h"

// A plain pointer, so it is set before any file's start-up code can install one.
void (*CardHooks::ItemDisplayed)(const std::vector<AppearanceData*>&) = nullptr;
