#include "engine/anim/ArmatureComponent.h"

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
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
    if (!c.destroyed() && c.isActiveAndEnabled()) c.animation_.AdvanceTime(deltaTime);
  });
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
