/*
 * Turns anchors, pivot, offset and size into a local position on the Transform, and derives the
 * rectangle and its world and screen corners from them. Setters first take over any outside move
 * of the Transform, then store the new value, then write the Transform again through ApplyNow. The
 * last written position and anchor point are kept, and an outside move is recognised by comparing
 * against them. Sizes are not stored: rect() works them out up the parent chain on each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIChanges.h"

namespace engine {

namespace {
RectTransform* ParentRect(const Component& c) {
  Transform* parent = c.transform() ? c.transform()->parent() : nullptr;
  return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}
}  // namespace

RectTransform::~RectTransform() = default;

void RectTransform::SyncFromTransform() const {
  const Transform* t = transform();
  if (!t) return;
  Vector3 now = t->localPosition();
  if (now.x == writtenLocal_.x && now.y == writtenLocal_.y) return;
  // Uses the anchor point of the last write, the one the Transform was placed from: with it at x =
  // 100, a move to x = 130 reads as an offset of 30.
  anchoredPosition_ = Vector2{now.x, now.y} - writtenAnchorPoint_;
  writtenLocal_ = {now.x, now.y};
}

// Starts at the parent's lower-left corner in the parent's pivot space. For a parent 200 wide with
// pivot 0.5 that is -100; anchors 0 and 1 with pivot 0.5 then add 100 and give 0.
Vector2 RectTransform::LocalPositionFor(Vector2 size, Vector2 parentPivot) const {
  Vector2 parentMin = -(parentPivot * size);
  return parentMin + size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::ApplyToTransform(Vector2 size, Vector2 parentPivot) {
  Transform* t = transform();
  if (!t) return;
  // Must run before the written values are replaced below, or an outside move would be lost.
  SyncFromTransform();
  Vector2 anchorPoint = LocalPositionFor(size, parentPivot);
  Vector2 local = anchorPoint + anchoredPosition_;
  Vector3 now = t->localPosition();
  // Only a real move marks the Transform, so that an unchanged layout reads
  // as unchanged on the next frame.
  if (now.x != local.x || now.y != local.y) t->SetLocalPosition({local.x, local.y, now.z});
  // Recorded even when the Transform did not move, because the anchor point and the offset can
  // change while their sum stays the same.
  writtenLocal_ = local;
  writtenAnchorPoint_ = anchorPoint;
}

void RectTransform::ApplyNow() {
  RectTransform* parent = ParentRect(*this);
  // A parent without a RectTransform counts as a zero-sized rectangle, so the anchor point is then
  // the parent's origin.
  ApplyToTransform(parent ? parent->rect().size() : Vector2{}, parent ? parent->pivot_ : Vector2{});
  ui_changes::LayoutChanged();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  SyncFromTransform();
  anchorMin_ = v;
  ApplyNow();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  SyncFromTransform();
  anchorMax_ = v;
  ApplyNow();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  SyncFromTransform();
  anchorMin_ = min;
  anchorMax_ = max;
  ApplyNow();
}

void RectTransform::SetPivot(Vector2 v) {
  SyncFromTransform();
  pivot_ = v;
  ApplyNow();
}

Vector2 RectTransform::anchoredPosition() const {
  SyncFromTransform();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  // Clears a pending outside move first; otherwise the sync inside ApplyToTransform would
  // overwrite the new offset with the moved one.
  SyncFromTransform();
  anchoredPosition_ = v;
  ApplyNow();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  SyncFromTransform();
  sizeDelta_ = v;
  ApplyNow();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Vector2 d = sizeDelta_;
  // Takes off what the anchors already span: for size 150 in a parent 200 wide, anchors 0 and 1
  // give -50, while equal anchors give 150.
  d[axis] = size - parentSize()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
  SetSizeDelta(d);
}

Vector2 RectTransform::parentSize() const {
  RectTransform* parent = ParentRect(*this);
  return parent ? parent->rect().size() : Vector2{};
}

Rect RectTransform::rect() const {
  // parentSize() calls the parent's rect(), so this recurses upwards until a parent has no
  // RectTransform; there the size is sizeDelta alone.
  Vector2 size = parentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  Rect r = rect();
  Affine2D m = transform() ? transform()->localToWorldMatrix() : Affine2D{};
  out[0] = m.MultiplyPoint({r.xMin(), r.yMin(), 0});
  out[1] = m.MultiplyPoint({r.xMin(), r.yMax(), 0});
  out[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
  out[3] = m.MultiplyPoint({r.xMax(), r.yMin(), 0});
}

void RectTransform::GetScreenCorners(Vector2 out[4]) const {
  Vector3 world[4];
  GetWorldCorners(world);
  Canvas* c = canvas();
  for (int i = 0; i < 4; ++i) {
    Vector3 s = c ? c->WorldToScreenPoint(world[i]) : world[i];
    out[i] = {s.x, s.y};
  }
}

Rect RectTransform::screenRect() const {
  Vector2 q[4];
  GetScreenCorners(q);
  Vector2 lo = q[0], hi = q[0];
  for (int i = 1; i < 4; ++i) {
    lo = Vector2::Min(lo, q[i]);
    hi = Vector2::Max(hi, q[i]);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool RectTransform::QuadContains(const Vector2 q[4], Vector2 p) {
  // A collapsed rectangle (zero size or scale) contains nothing.
  float area = 0.0f;
  // The shoelace sum, twice the signed area, so its sign depends on the winding and only its
  // magnitude is tested.
  for (int i = 0; i < 4; ++i) area += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
  if (std::fabs(area) < 1e-12f) return false;
  bool anyPositive = false, anyNegative = false;
  for (int i = 0; i < 4; ++i) {
    Vector2 a = q[i], b = q[(i + 1) % 4];
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    anyPositive |= cross > 0.0f;
    anyNegative |= cross < 0.0f;
  }
  // A point inside lies on the same side of all four edges, whichever way the corners run. A cross
  // product of zero sets neither flag, which is why edges count as inside.
  return !(anyPositive && anyNegative);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  Vector2 q[4];
  GetScreenCorners(q);
  return QuadContains(q, screenPoint);
}

Canvas* RectTransform::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

void RectTransform::OnEnable() {
  ApplyNow();
  ui_changes::StructureChanged();
}
void RectTransform::OnDisable() { ui_changes::StructureChanged(); }

void RegisterRectTransformTypes() { ARENA_REGISTER_TYPE(RectTransform, RectTransform::DescribeFields(b)); }

}  // namespace engine
