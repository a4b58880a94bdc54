// The AnimationClip reader.
#include "engine/anim/AnimationClip.h"
#include "fuzz/JsonAssetTarget.h"

ARENA_JSON_ASSET_TARGET(engine::AnimationClip)
