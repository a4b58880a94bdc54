/*
 * Forwards lookup and clearing of the shared shop page to SceneSingleton.
 */
#include "interface/cards/UICardShop.h"

#include "combat/base/SceneSingleton.h"

UICardShop* UICardShop::Instance() { return SceneSingleton<UICardShop>::Get(); }
void UICardShop::ClearInstance() { SceneSingleton<UICardShop>::Clear(); }
