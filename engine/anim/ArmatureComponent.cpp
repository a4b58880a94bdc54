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

MeshRenderer* ArmatureComponent::FindBody(std::size_t& at) const {
  GameObject* go = gameObject();
  if (!go) return nullptr;
  // Components are only appended or removed, never reordered: the renderer
  // last found, still at its place and still the same object, is still the
  // first live one, without a cast per component every frame.
  const auto& list = go->components();
  at = bodyAt_;
  if (ownBody_ && at < list.size() && list[at].get() == ownBody_ && detail::ResolveObject(bodyId_) == ownBody_ &&
      !ownBody_->destroyed())
    return ownBody_;
  for (at = 0; at < list.size(); ++at)
    if (auto* body = dynamic_cast<MeshRenderer*>(list[at].get()); body && !body->destroyed()) return body;
  return nullptr;
}

void ArmatureComponent::WriteFrameQuad() {
  std::size_t at = 0;
  auto* body = FindBody(at);
  if (!body) return;
  bodyAt_ = at;
  // By id, not address: a renderer added where a destroyed one lay is new.
  const bool known = body == ownBody_ && body->id() == bodyId_;
  const std::shared_ptr<Sprite> sprite = animation_.currentSprite();
  if (sprite.get() == shownSprite_ && known) return;
  shownSprite_ = sprite.get();
  // A copied object shares its template's mesh: each body gets its own.
  if (!known) {
    body->SetMesh(Mesh::Create(name() + " body"));
    ownBody_ = body;
    bodyId_ = body->id();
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
