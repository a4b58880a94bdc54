/*
 * Defines the mesh renderer's destructor and registers the type with Renderer's fields.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

MeshRenderer::~MeshRenderer() = default;

void RegisterMeshRendererTypes() { ARENA_REGISTER_TYPE(MeshRenderer, Renderer::DescribeFields(b)); }

}  // namespace engine
