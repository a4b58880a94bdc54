// The Sprite reader.
#include "engine/render/Sprite.h"
#include "fuzz/JsonAssetTarget.h"

ARENA_JSON_ASSET_TARGET(engine::Sprite)
