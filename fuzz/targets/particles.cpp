// The ParticleSettings reader.
#include "engine/render/ParticleSettings.h"
#include "fuzz/JsonAssetTarget.h"

ARENA_JSON_ASSET_TARGET(engine::ParticleSettings)
