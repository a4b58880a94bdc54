#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace engine {

class Camera;
class Transform;

// Keeps a camera on a target (the player) at the end of every frame, held
// inside a bounding rectangle so the view never shows past the arena's edge.
// The rectangle is given in a bounds object's local space and follows that
// object's position and scale (the arena scales it with the map size), or
// directly in world space. Where the view is wider than the bounds, it is
// centred on them.
class FollowCamera : public Component {
 public:
  FollowCamera() = default;
  FollowCamera(const FollowCamera& other) = default;

  Transform* follow() const { return follow_.get(); }
  void SetFollow(Transform* target) { follow_ = target; }
  // The camera moved; by default the one on this object, else the main camera.
  Camera* camera() const;
  void SetCamera(Camera* camera) { camera_ = camera; }

  void SetBounds(Transform* boundsObject, Rect localRect);
  void SetBounds(Rect worldRect);
  void ClearBounds();
  bool confined() const { return confined_; }
  // The bounding rectangle in world space now.
  Rect bounds() const;

  void LateUpdate() override { UpdateCamera(); }
  // Places the camera now (the target, then the bounds).
  void UpdateCamera();

 private:
  Ref<Transform> follow_;
  Ref<Camera> camera_;
  Ref<Transform> boundsObject_;
  Rect boundsRect_{};
  bool confined_ = false;
  bool boundsObjectSet_ = false;
};

}  // namespace engine
