// The ArmatureData reader.
#include "engine/anim/ArmatureData.h"
#include "fuzz/JsonAssetTarget.h"

ARENA_JSON_ASSET_TARGET(engine::ArmatureData)
