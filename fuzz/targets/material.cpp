// The Material reader.
#include "engine/render/Material.h"
#include "fuzz/JsonAssetTarget.h"

ARENA_JSON_ASSET_TARGET(engine::Material)
