/*
 * Computes the poses and keeps the order of a tree of transforms. World matrices are not stored: a
 * world query walks up the parents and combines their local values, so a setter changes just its
 * own object and marks it through Touch. World setters first convert the wanted value into the
 * parent's space. SetParent reads the world pose, detaches, attaches through World and then writes
 * the pose back. Sibling order lives in the parent's child list, or in the scene's root list when
 * there is no parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneRoots.h"

namespace engine {
namespace {
// Wraps into [0, 360): -90 leaves the remainder -90 and becomes 270, and 720 becomes 0. NaN and
// infinity give 0, since fmod would turn them into NaN.
float Normalize360(float degrees) {
  if (!std::isfinite(degrees)) return 0.0f;
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative remainder such as -0.000001 plus 360 rounds to exactly 360 in float, which is
  // outside the range.
  if (r >= 360.0f) r = 0.0f;
  return r == 0.0f ? 0.0f : r;  // no -0
}

// Exact values at quarter turns so axis-aligned poses stay exact.
void SinCos(float degrees, float& s, float& c) {
  // clang-format off
  if (degrees == 0.0f) { s = 0; c = 1; return; }  // most poses: skip the fmod
  float d = Normalize360(degrees);
  if (d == 0.0f) { s = 0; c = 1; return; }
  if (d == 90.0f) { s = 1; c = 0; return; }
  if (d == 180.0f) { s = 0; c = -1; return; }
  if (d == 270.0f) { s = -1; c = 0; return; }
  // clang-format on
  double r = static_cast<double>(d) * 3.14159265358979323846 / 180.0;
  s = static_cast<float>(std::sin(r));
  c = static_cast<float>(std::cos(r));
}
}  // namespace

Affine2D Affine2D::Inverse() const {
  float det = a * d - b * c;
  Affine2D inv;
  // A zero zScale alone also ends up here, so x and y then keep their rotation and scale too.
  if (det == 0.0f || zScale == 0.0f) {
    // A collapsed axis (zero scale) has no inverse; keep the translation part.
    inv.tx = -tx;
    inv.ty = -ty;
    inv.tz = -tz;
    return inv;
  }
  float id = 1.0f / det;
  inv.a = d * id;
  inv.b = -b * id;
  inv.c = -c * id;
  inv.d = a * id;
  // The translation is undone after the linear part. With a = d = 2 and tx = 6, inv.a is 0.5 and
  // inv.tx is -3, so x = 10 goes back to 2.
  inv.tx = -(inv.a * tx + inv.c * ty);
  inv.ty = -(inv.b * tx + inv.d * ty);
  inv.zScale = 1.0f / zScale;
  inv.tz = -tz * inv.zScale;
  return inv;
}

namespace {
// Internal so that the walks up the parents inline it.
Affine2D Compose(const Affine2D& l, const Affine2D& r) {
  // The result applies r first, then l. If l scales by 2 and moves x by 5, and r moves x by 3, tx
  // is 2 * 3 + 5 = 11.
  Affine2D m;
  m.a = l.a * r.a + l.c * r.b;
  m.b = l.b * r.a + l.d * r.b;
  m.c = l.a * r.c + l.c * r.d;
  m.d = l.b * r.c + l.d * r.d;
  m.tx = l.a * r.tx + l.c * r.ty + l.tx;
  m.ty = l.b * r.tx + l.d * r.ty + l.ty;
  m.zScale = l.zScale * r.zScale;
  m.tz = l.zScale * r.tz + l.tz;
  return m;
}
}  // namespace

Affine2D operator*(const Affine2D& l, const Affine2D& r) { return Compose(l, r); }

// changeMark_ is not in the list, so its default initialiser takes a new clock value and the copy
// counts as just changed.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localScale_(other.localScale_),
      localEulerZ_(other.localEulerZ_),
      localMirrored_(other.localMirrored_) {}

void Transform::SetLocalEulerZ(float degrees) {
  localEulerZ_ = Normalize360(degrees);
  Touch();
}

// Scales, rotates, mirrors and then moves; (a, b) and (c, d) are the images of the local x and y
// axes. Mirroring negates the x results and z. At 90 degrees, scale (2, 3) and mirrored, the axes
// become (0, 2) and (3, 0).
inline Affine2D Transform::LocalMatrixOf(const Transform& t) {
  float s, c;
  SinCos(t.localEulerZ_, s, c);
  float f = t.localMirrored_ ? -1.0f : 1.0f;
  Affine2D m;
  m.a = f * c * t.localScale_.x;
  m.c = -f * s * t.localScale_.y;
  m.b = s * t.localScale_.x;
  m.d = c * t.localScale_.y;
  m.tx = t.localPosition_.x;
  m.ty = t.localPosition_.y;
  m.zScale = f * t.localScale_.z;
  m.tz = t.localPosition_.z;
  return m;
}

inline Affine2D Transform::WorldMatrixOf(const Transform& t) {
  Affine2D m = LocalMatrixOf(t);
  // Each parent goes on the left, because its matrix must act after those of its descendants.
  for (const Transform* p = t.parent_; p; p = p->parent_) m = Compose(LocalMatrixOf(*p), m);
  return m;
}

Affine2D Transform::localMatrix() const { return LocalMatrixOf(*this); }

Affine2D Transform::localToWorldMatrix() const { return WorldMatrixOf(*this); }

// Needs a parent; position() checks for one. The parent's matrix applied to the local position is
// enough, as the object's own angle and scale do not move its origin.
Vector3 Transform::PositionUnderParent() const { return WorldMatrixOf(*parent_).MultiplyPoint(localPosition_); }

void Transform::SetPosition(Vector3 p) {
  localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(p) : p;
  Touch();
}

float Transform::rotation() const {
  // Under a parent the child's angle adds to the parent's, or the parent's
  // is taken from it when the child itself is mirrored.
  if (!parent_) return localEulerZ_;
  // With the parent at 30 and a local angle of 50, the result is 80, or 20 when this object is
  // mirrored.
  float parentAngle = parent_->rotation();
  return Normalize360(localMirrored_ ? localEulerZ_ - parentAngle : parentAngle + localEulerZ_);
}

bool Transform::mirrored() const {
  bool m = localMirrored_;
  // Flips cancel in pairs: a mirrored child of a mirrored parent is not mirrored in the world.
  for (const Transform* p = parent_; p; p = p->parent_) m = m != p->localMirrored_;
  return m;
}

void Transform::SetRotation(float degrees, bool worldMirrored) {
  if (!parent_) {
    SetLocalRotation(degrees, worldMirrored);
    return;
  }
  float parentAngle = parent_->rotation();
  // Solves rotation() and mirrored() for the local values. With an unmirrored parent at 30, asking
  // for 20 mirrored stores 50 mirrored, which reads back as 50 - 30 = 20. The flag is set first
  // because it picks the sign of the parent's angle.
  localMirrored_ = worldMirrored != parent_->mirrored();
  SetLocalEulerZ(localMirrored_ ? degrees + parentAngle : degrees - parentAngle);
}

Vector3 Transform::lossyScale() const {
  Affine2D m = localToWorldMatrix();
  // Lengths carry no sign, so a negative local scale reads back as positive here.
  return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d), std::fabs(m.zScale)};
}

// Rotates and then mirrors, leaving scale and position out, so the length of v is kept.
Vector3 Transform::TransformDirection(Vector3 v) const {
  float s, c;
  SinCos(rotation(), s, c);
  float x = c * v.x - s * v.y;
  float y = s * v.x + c * v.y;
  return {mirrored() ? -x : x, y, mirrored() ? -v.z : v.z};
}

Vector3 Transform::InverseTransformDirection(Vector3 v) const {
  float s, c;
  SinCos(rotation(), s, c);
  // Undoes TransformDirection in reverse order: the mirror comes off first, then the rotation.
  float x = mirrored() ? -v.x : v.x;
  return {c * x + s * v.y, -s * x + c * v.y, mirrored() ? -v.z : v.z};
}

Vector3 Transform::right() const { return TransformDirection({1, 0, 0}); }
Vector3 Transform::up() const { return TransformDirection({0, 1, 0}); }

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// An object counts as a child of itself, and SetParent relies on that to refuse an object as its
// own parent.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "Body//Gun" equals "Body/Gun", and an empty path returns this
    // transform.
    if (part.empty()) continue;
    const Transform* next = nullptr;
    // The first child with the name wins and there is no going back: with two children called
    // "Body", only the first is searched for the rest of the path.
    for (Transform* child : current->children_)
      if (child->gameObject()->name() == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

// Leaves the object in no child or root list and does not mark the change; SetParent does both
// remaining steps.
void Transform::DetachFromParentOrScene() {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
  } else if (gameObject()) {
    detail::RemoveRoot(gameObject()->sceneHandle_, gameObject());
  }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  GameObject* go = gameObject();
  // A cycle would make every walk up the parents endless.
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("SetParent: '" + go->name() + "' cannot become a child of its own descendant");
    return;
  }
  if (newParent && newParent->gameObject()->isTemplate() != go->isTemplate()) {
    Log::Error("SetParent: '" + go->name() + "' cannot move between templates and scenes");
    return;
  }
  // The world pose has to be read before detaching, while the old parents are still linked.
  Vector3 worldPos = position();
  float worldAngle = rotation();
  bool worldMirror = mirrored();
  Vector3 worldScale = lossyScale();

  DetachFromParentOrScene();
  Touch();
  if (newParent)
    World::AttachToParent(go, newParent);
  else if (!go->isTemplate())
    World::AttachToScene(go, go->sceneHandle_);

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldAngle, worldMirror);
    Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
    // World scale is a length, so the sign comes from the old local scale: world 6 under parent 2
    // with old -1 gives -3. A parent scale of 0 cannot be divided out and leaves the old value.
    auto ratio = [](float w, float p, float old) { return p != 0.0f ? (old < 0 ? -w : w) / p : old; };
    localScale_ = {ratio(worldScale.x, parentScale.x, localScale_.x), ratio(worldScale.y, parentScale.y, localScale_.y),
                   ratio(worldScale.z, parentScale.z, localScale_.z)};
  }
  World::RefreshActive(go);
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* siblings = parent_ ? &parent_->children_ : nullptr;
  if (siblings) {
    auto it = std::find(siblings->begin(), siblings->end(), this);
    return static_cast<int>(it - siblings->begin());
  }
  if (auto* roots = detail::RootsOf(gameObject()->sceneHandle_)) {
    auto it = std::find(roots->begin(), roots->end(), gameObject());
    // An object missing from the root list reports 0, the same as a first sibling.
    return it == roots->end() ? 0 : static_cast<int>(it - roots->begin());
  }
  return 0;
}

namespace {
// The index counts positions after the item is taken out: moving A to 1 in [A, B, C] gives [B, A,
// C]. An item not in the list changes nothing.
template <class T>
void MoveTo(std::vector<T>& list, T item, int index) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    MoveTo(parent_->children_, this, index);
  } else if (auto* roots = detail::RootsOf(gameObject()->sceneHandle_)) {
    MoveTo(*roots, gameObject(), index);
  }
}

// MoveTo clamps this large index to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

}  // namespace engine
