// The AnimatorController reader.
#include "engine/anim/AnimatorController.h"
#include "fuzz/JsonAssetTarget.h"

ARENA_JSON_ASSET_TARGET(engine::AnimatorController)
