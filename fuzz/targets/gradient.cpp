// The Gradient reader.
#include "engine/math/Gradient.h"
#include "fuzz/JsonAssetTarget.h"

ARENA_JSON_ASSET_TARGET(engine::Gradient)
