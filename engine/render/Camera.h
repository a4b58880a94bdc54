#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

// An orthographic camera looking down the z axis at its object's position,
// turned with its object's rotation. Viewport points run from (0, 0) at the
// lower left of the camera's view to (1, 1) at the upper right; screen points
// are pixels with the origin at the screen's lower left. The z of a viewport
// or screen point is the distance in front of the camera (world z − camera z).
class Camera : public Component {
 public:
  Camera() = default;
  Camera(const Camera& other);
  ~Camera() override;

  // The enabled camera tagged "MainCamera" that was enabled first, else the
  // first enabled camera; null when there is none.
  static Camera* main();
  static const std::vector<Camera*>& allCameras();

  // Half the view's height in world units. Values not above 0 are logged and ignored.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  // The part of the screen the camera draws to, in fractions of the screen.
  Rect rect() const { return rect_; }
  void SetRect(Rect normalized);
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Width over height of the camera's pixel rectangle.
  float aspect() const;
  // Half the view's width and height in world units.
  Vector3 halfExtents() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

  void OnEnable() override;
  void OnDisable() override;

  // Settings a template document may set by name (checked when the camera runs).
  template <class T>
  static void DescribeFields(T& b) {
    b.Field("orthographicSize", &Camera::orthographicSize_);
  }

 private:
  float orthographicSize_ = 5.0f;
  Rect rect_{0, 0, 1, 1};
  bool listed_ = false;
};

}  // namespace engine
