#include "engine/anim/ArmatureComponent.h"

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
LiveComponents<ArmatureComponent>& Live() {
  static LiveComponents<ArmatureComponent> live;
  return live;
}
}  // namespace

ArmatureComponent::ArmatureComponent(const ArmatureComponent& other) : Component(other) {
  animation_.SetData(other.animation_.data());
  animation_.SetTimeScale(other.animation_.timeScale());
}

void ArmatureComponent::SetData(std::shared_ptr<const ArmatureData> data) {
  animation_.SetData(std::move(data), gameObject() ? gameObject()->name() : std::string());
}

std::shared_ptr<Texture> ArmatureComponent::atlasTexture() const {
  const auto& d = data();
  return d && !d->textures().empty() ? d->textures().front() : nullptr;
}

void ArmatureComponent::OnEnable() {
  animation_.SetOwnerName(gameObject()->name());
  Live().Add(this, slot_);
}

void ArmatureComponent::OnDisable() { Live().Remove(this, slot_); }

void ArmatureComponent::StepAll(float deltaTime) {
  Live().ForEach([deltaTime](ArmatureComponent& c) {
    if (c.destroyed() || !c.isActiveAndEnabled()) return;
    c.animation_.AdvanceTime(deltaTime);
    c.WriteFrameQuad();
  });
}

void ArmatureComponent::WriteFrameQuad() {
  auto* body = GetComponent<MeshRenderer>();
  if (!body) return;
  const std::shared_ptr<Sprite> sprite = animation_.currentSprite();
  if (sprite.get() == shownSprite_ && body == ownBody_) return;
  shownSprite_ = sprite.get();
  // A copied object shares its template's mesh: each body gets its own.
  if (body != ownBody_) {
    body->SetMesh(Mesh::Create(name() + " body"));
    ownBody_ = body;
  }
  if (!sprite || !sprite->texture() || sprite->texture()->width() <= 0 || sprite->texture()->height() <= 0) {
    body->mesh()->Clear();
    return;
  }
  const Texture& tex = *sprite->texture();
  const Rect& px = sprite->rect();
  const float w = static_cast<float>(tex.width()), h = static_cast<float>(tex.height());
  body->mesh()->SetQuad(sprite->localBounds(), {px.x / w, px.y / h, px.width / w, px.height / h});
  if (body->sharedMaterial() == nullptr || body->sharedMaterial()->mainTexture() != sprite->texture())
    body->material().SetMainTexture(sprite->texture());
}

void RegisterArmatureComponentTypes() {
  RegisterReset([] { Live().Clear(); });
  // Registered once for the process, before any frame runs (a hook added
  // while the frame loop walks its hooks would be unsafe).
  AddFrameHook(FramePhase::Animation, [](const FrameTimes& t) { ArmatureComponent::StepAll(t.deltaTime); });
  ARENA_REGISTER_TYPE(ArmatureComponent, b.Setter("armature", &ArmatureComponent::SetData),
                      b.Setter("timeScale", &ArmatureComponent::SetTimeScale));
}

}  // namespace engine
