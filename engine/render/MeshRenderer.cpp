#include "engine/render/MeshRenderer.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ARENA_REGISTER_TYPE(MeshRenderer);

MeshRenderer::~MeshRenderer() = default;

}  // namespace engine
