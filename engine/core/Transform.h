#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 2D affine map on x, y with z carried separately (z only orders drawing):
// x' = a x + c y + tx, y' = b x + d y + ty, z' = zScale z + tz.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  float zScale = 1, tz = 0;

  Vector3 MultiplyPoint(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, zScale * p.z + tz}; }
  Vector3 MultiplyVector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, zScale * v.z}; }
  Affine2D Inverse() const;
  friend Affine2D operator*(const Affine2D& l, const Affine2D& r);
};

// Position, rotation and scale of a GameObject in its parent's space.
// Rotation is one angle in degrees about the view axis, read back normalised
// to [0, 360). "Mirrored" is a half turn about the vertical axis: it flips the
// subtree horizontally (and turns the sense of child rotations).
class Transform : public Component {
 public:
  Transform() = default;
  // Copies the local pose only; parent and children are not copied.
  Transform(const Transform& other);

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
  }
  // A root's position is its local one: no matrix to build on the hot paths.
  Vector3 position() const { return parent_ ? PositionUnderParent() : localPosition_; }
  void SetPosition(Vector3 p);

  float localEulerZ() const { return localEulerZ_; }
  void SetLocalEulerZ(float degrees);
  bool localMirrored() const { return localMirrored_; }
  void SetLocalMirrored(bool mirrored) {
    localMirrored_ = mirrored;
    Touch();
  }
  void SetLocalRotation(float degrees, bool mirrored) {
    localMirrored_ = mirrored;
    SetLocalEulerZ(degrees);
  }
  // World rotation.
  float rotation() const;
  float eulerZ() const { return rotation(); }
  bool mirrored() const;
  void SetRotation(float degrees) { SetRotation(degrees, mirrored()); }
  void SetRotation(float degrees, bool mirrored);

  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
  }
  // World scale (lengths of the world axes; z as the product of the chain).
  Vector3 lossyScale() const;

  // Directions of the local x and y axes in world space (unit length).
  Vector3 right() const;
  Vector3 up() const;

  Transform* parent() const { return parent_; }
  Transform* root() const;
  // Under `parent` (null: a root of this object's scene). With
  // worldPositionStays the world pose is kept, else the local pose.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;
  // A descendant by name path ("Body/Gun"), or null.
  Transform* Find(std::string_view path) const;

  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
  Vector3 TransformDirection(Vector3 v) const;
  Vector3 InverseTransformDirection(Vector3 v) const;

  Affine2D localMatrix() const;
  Affine2D localToWorldMatrix() const;
  Affine2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

  // When the world pose last changed: the latest mark of this transform or
  // any parent. Marks come from one clock that only counts up, so a reader
  // that kept an earlier value sees any change since, a new parent included.
  std::uint64_t changeMark() const {
    std::uint64_t m = changeMark_;
    for (const Transform* p = parent_; p; p = p->parent_) m = p->changeMark_ > m ? p->changeMark_ : m;
    return m;
  }
  // The clock's present value: a reader that keeps it sees later changes.
  static std::uint64_t changeClock() { return changeClock_; }

 private:
  Vector3 PositionUnderParent() const;
  friend class GameObject;
  friend class World;
  void DetachFromParentOrScene();
  static Affine2D LocalMatrixOf(const Transform& t);
  static Affine2D WorldMatrixOf(const Transform& t);
  // Every setter of the local pose or the parent marks the transform.
  void Touch() { changeMark_ = ++changeClock_; }

  // Never reset: marks kept by readers must stay older than any later change.
  static inline std::uint64_t changeClock_ = 0;

  Vector3 localPosition_{};
  Vector3 localScale_{1, 1, 1};
  float localEulerZ_ = 0;
  bool localMirrored_ = false;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t changeMark_ = ++changeClock_;
};

}  // namespace engine
