#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/ArmatureData.h"
#include "engine/core/Component.h"
#include "engine/render/LiveComponents.h"

namespace engine {

class MeshRenderer;
class Sprite;
class Texture;

// A skeletal character on an object: its armature data and the animation
// player, advanced with scaled game time in the frame's animation phase while
// the component is active and enabled.
class ArmatureComponent : public Component {
 public:
  ArmatureComponent() = default;
  // A copy shares the data and keeps the time scale; it starts with no
  // animation playing and no listeners (those belong to the original's code).
  ArmatureComponent(const ArmatureComponent& other);

  void SetData(std::shared_ptr<const ArmatureData> data);
  const std::shared_ptr<const ArmatureData>& data() const { return animation_.data(); }
  // Template fields: "armature" (a path, see ArmatureData::Load) and "timeScale".
  void SetTimeScale(float scale) { animation_.SetTimeScale(scale); }
  ArmatureAnimation& animation() { return animation_; }
  const ArmatureAnimation& animation() const { return animation_; }

  // Shorthands for animation().AddEventListener / RemoveEventListener.
  int AddEventListener(const std::string& type, ArmatureAnimation::Listener listener) {
    return animation_.AddEventListener(type, std::move(listener));
  }
  void RemoveEventListener(int token) { animation_.RemoveEventListener(token); }

  // The atlas's first texture, or null.
  std::shared_ptr<Texture> atlasTexture() const;

  void OnEnable() override;
  void OnDisable() override;

  // The frame shown goes into the object's MeshRenderer (the body) as one
  // quad, with the frame's texture as the renderer's main texture.
  void WriteFrameQuad();

  // The animation phase of every frame; public for tests.
  static void StepAll(float deltaTime);

 private:
  // The object's first live MeshRenderer, as GetComponent would find it.
  MeshRenderer* FindBody(std::size_t& at) const;

  ArmatureAnimation animation_;
  LiveSlot slot_;
  const Sprite* shownSprite_ = nullptr;
  MeshRenderer* ownBody_ = nullptr;  // the renderer given this armature's own mesh
  // Where ownBody_ was found among the object's components, and which object
  // it was: while both still hold, it is still the first live renderer.
  std::size_t bodyAt_ = 0;
  ObjectId bodyId_{};
};

}  // namespace engine
