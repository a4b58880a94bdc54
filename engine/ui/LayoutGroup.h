#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIFields.h"

namespace engine {

class RectTransform;

// Whole-pixel insets of a layout group's content from its edges.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};
// [left, right, top, bottom], whole numbers not below 0.
bool ReadTemplateField(const nlohmann::json& j, RectOffset& out);

// One element as a layout sees it during a canvas update: its sizes along
// both axes (0 = x, 1 = y) and its rectangle.
struct LayoutItem {
  RectTransform* rect = nullptr;
  float min[2] = {0, 0};
  float preferred[2] = {0, 0};
  float flexible[2] = {0, 0};
  Vector2 size;  // the rectangle's size as laid out so far
};

// Places the active children of its element, the ones that do not ignore
// layout, in sibling order. The canvas runs layouts per axis: first every
// element's sizes bottom-up (CalculateLayout), then the placements top-down
// (SetLayout), widths before heights, so nested groups and fitters settle in
// one pass. Layout writes children's anchors to the upper-left corner.
class LayoutGroup : public Component {
 public:
  ~LayoutGroup() override;

  const RectOffset& padding() const { return padding_; }
  void SetPadding(RectOffset padding);
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment);

  // This group's own minimum, preferred and flexible size along `axis`.
  virtual void CalculateLayout(int axis, const LayoutItem& self, const std::vector<LayoutItem*>& children, float& min,
                               float& preferred, float& flexible) const = 0;
  // Places (and maybe sizes) the children along `axis` in `self`'s rectangle.
  virtual void SetLayout(int axis, const LayoutItem& self, const std::vector<LayoutItem*>& children) const = 0;
  // Whether the group sets its children's size along `axis`.
  virtual bool ControlsChildSize(int axis) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The alignment's fraction along an axis: 0 left or top, 0.5, 1 right or bottom.
  float AlignmentOnAxis(int axis) const;
  // Where content of this size starts along the axis, after the padding and
  // the alignment's share of the space left.
  float StartOffset(int axis, const LayoutItem& self, float contentSize) const;
  // Puts a child at `pos` from the upper-left corner (along y: downwards),
  // with the given size, or keeping its size when `size` is below 0.
  static void SetChildAlongAxis(LayoutItem& child, int axis, float pos, float size = -1.0f);
  static void Changed();

  template <class B>
  static void DescribeCommon(B& b) {
    b.template Checked<RectOffset>("padding", [](LayoutGroup& g, RectOffset p) {
      g.SetPadding(p);
      return true;
    });
    b.Field("childAlignment", &LayoutGroup::childAlignment_);
  }

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

// A row (horizontal) or a column (vertical) of children with spacing between
// them; it may size the children along each axis (their preferred sizes,
// shared out by their flexible sizes) and force them to expand.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  ~HorizontalOrVerticalLayoutGroup() override;

  float spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  bool childControlWidth() const { return control_[0]; }
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlWidth(bool v) { SetFlag(control_[0], v); }
  void SetChildControlHeight(bool v) { SetFlag(control_[1], v); }
  bool childForceExpandWidth() const { return expand_[0]; }
  bool childForceExpandHeight() const { return expand_[1]; }
  void SetChildForceExpandWidth(bool v) { SetFlag(expand_[0], v); }
  void SetChildForceExpandHeight(bool v) { SetFlag(expand_[1], v); }

  void CalculateLayout(int axis, const LayoutItem& self, const std::vector<LayoutItem*>& children, float& min,
                       float& preferred, float& flexible) const override;
  void SetLayout(int axis, const LayoutItem& self, const std::vector<LayoutItem*>& children) const override;
  bool ControlsChildSize(int axis) const override { return control_[axis]; }

  // Template fields: "padding", "childAlignment", "spacing",
  // "childControlWidth", "childControlHeight", "childForceExpandWidth",
  // "childForceExpandHeight".
  template <class B>
  static void DescribeFields(B& b) {
    DescribeCommon(b);
    b.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing_);
    using G = HorizontalOrVerticalLayoutGroup;
    b.template Checked<bool>("childControlWidth", [](G& g, bool v) { return g.SetFlag(g.control_[0], v), true; });
    b.template Checked<bool>("childControlHeight", [](G& g, bool v) { return g.SetFlag(g.control_[1], v), true; });
    b.template Checked<bool>("childForceExpandWidth", [](G& g, bool v) { return g.SetFlag(g.expand_[0], v), true; });
    b.template Checked<bool>("childForceExpandHeight", [](G& g, bool v) { return g.SetFlag(g.expand_[1], v), true; });
  }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  void SetFlag(bool& flag, bool v);
  bool vertical_;
  float spacing_ = 0.0f;
  bool control_[2] = {true, true};
  bool expand_[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  ~HorizontalLayoutGroup() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  ~VerticalLayoutGroup() override;
};

// Cells of one size in rows from the upper left, as many columns as fit, or
// a fixed number of columns or rows.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  ~GridLayoutGroup() override;

  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size);
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing);
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint c);
  int constraintCount() const { return constraintCount_; }
  // At least 1.
  void SetConstraintCount(int count);

  void CalculateLayout(int axis, const LayoutItem& self, const std::vector<LayoutItem*>& children, float& min,
                       float& preferred, float& flexible) const override;
  void SetLayout(int axis, const LayoutItem& self, const std::vector<LayoutItem*>& children) const override;
  bool ControlsChildSize(int) const override { return true; }

  // Columns and rows for `count` children in a rectangle of this width.
  void CellCounts(int count, float width, float height, int& columns, int& rows) const;

  // Template fields: "padding", "childAlignment", "cellSize" (not negative),
  // "spacing", "constraint", "constraintCount" (1 or more).
  template <class B>
  static void DescribeFields(B& b) {
    DescribeCommon(b);
    b.template Checked<Vector2>("cellSize", [](GridLayoutGroup& g, Vector2 v) {
      if (!(v.x >= 0.0f && v.y >= 0.0f)) return false;
      g.SetCellSize(v);
      return true;
    });
    b.Field("spacing", &GridLayoutGroup::spacing_);
    b.Field("constraint", &GridLayoutGroup::constraint_);
    b.template Checked<int>("constraintCount", [](GridLayoutGroup& g, int n) {
      if (n < 1) return false;
      g.SetConstraintCount(n);
      return true;
    });
  }

 private:
  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_{};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

bool ReadTemplateField(const nlohmann::json& j, GridLayoutGroup::Constraint& out);

}  // namespace engine
