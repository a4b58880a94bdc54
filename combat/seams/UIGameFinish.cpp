// STAND-IN: deleted by the end-of-run page's own work.
#include "combat/seams/UIGameFinish.h"

#include "engine/core/TypeRegistry.h"

ARENA_REGISTER_TYPE(UIGameFinish);

void UIGameFinish::ShowPage() { ++showPageCalls; }
