// STAND-IN: the item pools come with the item service's own work, which
// deletes this file.
#include "run_model/ItemService.h"

void ItemService::InitUnlockedPool() {}
