// STAND-IN: deleted by the end-of-run page's own work.
#include "combat/seams/UIGameFinish.h"

#include "engine/core/TypeRegistry.h"

void UIGameFinish::ShowPage() { ++showPageCalls; }

void RegisterUIGameFinishTypes() { ARENA_REGISTER_TYPE(UIGameFinish); }
