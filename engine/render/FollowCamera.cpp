/*
 * Moves a camera to its target once per LateUpdate, then holds it inside the bounds if any are
 * set. UpdateCamera reads the camera, target and bounds afresh on each call, so a moved or
 * rescaled bounds object takes effect on the next update.
 */
#include "engine/render/FollowCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace engine {

Camera* FollowCamera::camera() const {
  if (Camera* c = camera_.get()) return c;
  if (Camera* own = GetComponent<Camera>()) return own;
  return Camera::main();
}

void FollowCamera::SetBounds(Transform* boundsObject, Rect localRect) {
  boundsObject_ = boundsObject;
  boundsObjectSet_ = boundsObject != nullptr;
  boundsRect_ = localRect;
  confined_ = true;
}

void FollowCamera::SetBounds(Rect worldRect) { SetBounds(nullptr, worldRect); }

void FollowCamera::ClearBounds() {
  confined_ = false;
  boundsObject_ = nullptr;
  boundsObjectSet_ = false;
}

Rect FollowCamera::bounds() const {
  if (!boundsObjectSet_) return boundsRect_;
  Transform* t = boundsObject_.get();
  if (!t) return boundsRect_;  // the bounds object is gone: keep its last local rectangle as world
  const Rect& r = boundsRect_;
  // All four corners are transformed because a turned object can make any of them the outermost.
  // The result is the upright box around them: a 2 by 2 square turned 45 degrees gives sides of
  // about 2.83.
  const Vector3 corners[4] = {
      {r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}};
  Affine2D m = t->localToWorldMatrix();
  Vector3 first = m.MultiplyPoint(corners[0]);
  float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
  for (const Vector3& c : corners) {
    Vector3 p = m.MultiplyPoint(c);
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

void FollowCamera::UpdateCamera() {
  Camera* cam = camera();
  if (!cam) return;
  Transform* moved = cam->transform();
  Vector3 p = moved->position();
  // Without a target the camera keeps its own position but is still confined below.
  if (Transform* target = follow_.get()) {
    Vector3 t = target->position();
    p.x = t.x;
    p.y = t.y;
  }
  if (confined_) {
    Rect b = bounds();
    Vector3 half = cam->halfExtents();
    auto confine = [](float v, float lo, float hi, float halfView) {
      // Also keeps clamp's lower limit below its upper one. For bounds 0 to 20, a half view of 5
      // allows 5 to 15, while 12 gives the centre, 10.
      if (hi - lo <= 2 * halfView) return (lo + hi) * 0.5f;
      return std::clamp(v, lo + halfView, hi - halfView);
    };
    p.x = confine(p.x, b.xMin(), b.xMax(), half.x);
    p.y = confine(p.y, b.yMin(), b.yMax(), half.y);
  }
  moved->SetPosition(p);
}

void RegisterFollowCameraTypes() { ARENA_REGISTER_TYPE(FollowCamera); }

}  // namespace engine
