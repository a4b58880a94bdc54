#pragma once

#include <cmath>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Canvas;

// The rectangle of an interface element inside its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle: equal anchors pin the
// element to a point, different ones stretch it with the parent. The pivot is
// a fraction of the element's own rectangle. `anchoredPosition` is the pivot's
// offset from the anchor point (the anchors' rectangle at the pivot's
// fraction); `sizeDelta` is the size beyond the anchors' rectangle.
//
// The object's Transform keeps the pivot's local position and follows from
// those values and the parent's rectangle. Moving the Transform (a tween)
// moves the element too: `anchoredPosition` reads the offset the Transform
// shows. A parent's resize keeps `anchoredPosition` and `sizeDelta`; the
// canvas moves the Transform at its next update, and `rect()` reads the
// current size at once.
class RectTransform : public Component {
 public:
  ~RectTransform() override;

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  // Both anchors at one point (the usual placement of a panel).
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // Makes the size along one axis (0 = x, 1 = y) come out as `size` with
  // the present anchors and parent.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The rectangle in this element's local space; the pivot is the origin.
  Rect rect() const;
  // The parent's rectangle size, or zero when the parent is no interface element.
  Vector2 parentSize() const;

  // The corners in world space as of the last canvas update (or the last
  // setter), in the order lower-left, upper-left, upper-right, lower-right.
  // On an overlay canvas world positions are screen pixels.
  void GetWorldCorners(Vector3 out[4]) const;
  // The same corners on the screen, in pixels: through the canvas's camera
  // for a world-space canvas.
  void GetScreenCorners(Vector2 out[4]) const;
  // The screen bounds of the corners.
  Rect screenRect() const;
  // Whether a screen point lies inside the (possibly turned) rectangle.
  bool ContainsScreenPoint(Vector2 screenPoint) const;
  // Whether p lies inside the convex quad of four corners given in order
  // around it (either sense); the edges count as inside.
  static bool QuadContains(const Vector2 corners[4], Vector2 p);

  // The nearest canvas at or above this element; null outside any canvas.
  Canvas* canvas() const;

  void OnEnable() override;
  void OnDisable() override;

  // Template fields: "anchorMin", "anchorMax", "pivot" (each within 0..1),
  // "anchoredPosition", "sizeDelta" (not negative where the anchors meet).
  template <class B>
  static void DescribeFields(B& b);

 private:
  friend class Canvas;
  friend class LayoutGroup;
  friend class HorizontalOrVerticalLayoutGroup;
  friend class GridLayoutGroup;

  // Takes over a move of the Transform made by someone else.
  void SyncFromTransform() const;
  // The pivot's local position for the parent size given.
  Vector2 LocalPositionFor(Vector2 parentSize, Vector2 parentPivot) const;
  // Writes the Transform from the stored values and the parent as it is now.
  void ApplyToTransform(Vector2 parentSize, Vector2 parentPivot);
  void ApplyNow();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  mutable Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100.0f, 100.0f};
  // What this element last wrote into the Transform, and the anchor point it
  // used: a different local position means the Transform was moved.
  mutable Vector2 writtenLocal_{};
  Vector2 writtenAnchorPoint_{};
};

template <class B>
void RectTransform::DescribeFields(B& b) {
  auto unit = [](Vector2 v) { return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f; };
  b.template Checked<Vector2>("anchorMin", [unit](RectTransform& r, Vector2 v) {
    if (!unit(v)) return false;
    r.SetAnchorMin(v);
    return true;
  });
  b.template Checked<Vector2>("anchorMax", [unit](RectTransform& r, Vector2 v) {
    if (!unit(v)) return false;
    r.SetAnchorMax(v);
    return true;
  });
  b.template Checked<Vector2>("pivot", [unit](RectTransform& r, Vector2 v) {
    if (!unit(v)) return false;
    r.SetPivot(v);
    return true;
  });
  b.template Checked<Vector2>("anchoredPosition", [](RectTransform& r, Vector2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
    r.SetAnchoredPosition(v);
    return true;
  });
  // Fields are read in name order, so the anchors are known here: a negative
  // size is an inset where the anchors stretch, and nonsense where they meet.
  b.template Checked<Vector2>("sizeDelta", [](RectTransform& r, Vector2 v) {
    if ((v.x < 0.0f && r.anchorMin_.x == r.anchorMax_.x) || (v.y < 0.0f && r.anchorMin_.y == r.anchorMax_.y) ||
        !std::isfinite(v.x) || !std::isfinite(v.y))
      return false;
    r.SetSizeDelta(v);
    return true;
  });
}

}  // namespace engine
