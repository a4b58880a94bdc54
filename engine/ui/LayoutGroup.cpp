/*
 * Computes sizes and places for rows, columns and grids, one axis per call. CalculateLayout adds
 * up what the children ask for, and SetLayout divides the group's own size, read from self.size,
 * among them. Placement ends in SetChildAlongAxis, which writes both the RectTransform and the
 * child's LayoutItem. Width has to be settled before height, because a flexible grid derives its
 * rows from self.size.x. The setters here compute nothing; they only report that the layout
 * changed.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIChanges.h"

namespace engine {

// Takes exactly four whole numbers from 0 to 1,000,000, in the member order of RectOffset. `out`
// is written only once all four have passed, so a refused value leaves it as it was.
bool ReadTemplateField(const nlohmann::json& j, RectOffset& out) {
  if (!j.is_array() || j.size() != 4) return false;
  int v[4];
  for (int i = 0; i < 4; ++i) {
    // The range is checked on the wide type, before the value is narrowed to int.
    if (!j[i].is_number_integer() || j[i].get<long long>() < 0 || j[i].get<long long>() > 1'000'000) return false;
    v[i] = j[i].get<int>();
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool ReadTemplateField(const nlohmann::json& j, GridLayoutGroup::Constraint& out) {
  static const char* const names[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
  return ReadEnumField(j, out, names);
}

LayoutGroup::~LayoutGroup() = default;

void LayoutGroup::Changed() { ui_changes::LayoutChanged(); }

void LayoutGroup::SetPadding(RectOffset padding) {
  padding_ = padding;
  Changed();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  childAlignment_ = alignment;
  Changed();
}

void LayoutGroup::OnEnable() { ui_changes::StructureChanged(); }
void LayoutGroup::OnDisable() { ui_changes::StructureChanged(); }

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // The anchor is read as a cell of a three by three table, counted row by row: value 5 is column
  // 2 and row 1, giving 1.0 on x and 0.5 on y.
  int a = static_cast<int>(childAlignment_);
  return static_cast<float>(axis == 0 ? a % 3 : a / 3) * 0.5f;
}

// `contentSize` excludes the padding, which is added here. With size 300, padding 10 on each side
// and content 200, the surplus is 80, so centred content starts at 10 + 40 = 50. Content that is
// too large gives a negative surplus and, when centred, sticks out equally on both sides.
float LayoutGroup::StartOffset(int axis, const LayoutItem& self, float contentSize) const {
  float padded = contentSize + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  float surplus = self.size[axis] - padded;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(LayoutItem& child, int axis, float pos, float size) {
  RectTransform& r = *child.rect;
  // A negative size means the child keeps the one it has and is only moved.
  if (size < 0.0f) size = child.size[axis];
  // Anchored at the parent's upper-left corner: x grows right, y down.
  float anchor = axis == 0 ? 0.0f : 1.0f;
  r.anchorMin_[axis] = anchor;
  r.anchorMax_[axis] = anchor;
  r.sizeDelta_[axis] = size;
  // The position is that of the pivot, not of the edge. For pos 10, size 100 and pivot 0.5 it is
  // 60 on x and -60 on y, where `pos` counts down from the top.
  r.anchoredPosition_[axis] = axis == 0 ? pos + size * r.pivot_.x : -pos - size * (1.0f - r.pivot_.y);
  child.size[axis] = size;
}

HorizontalOrVerticalLayoutGroup::~HorizontalOrVerticalLayoutGroup() = default;
HorizontalLayoutGroup::~HorizontalLayoutGroup() = default;
VerticalLayoutGroup::~VerticalLayoutGroup() = default;

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
  spacing_ = spacing;
  Changed();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool v) {
  flag = v;
  Changed();
}

namespace {
// A child's sizes as this group uses them along one axis.
void ChildSizes(const LayoutItem& child, int axis, bool control, bool expand, float& min, float& pref, float& flex) {
  // A controlled child is sized by its wishes, with preferred raised to at least the minimum. Any
  // other child counts with its present size as both, so it can neither shrink nor grow.
  if (control) {
    min = child.min[axis];
    pref = std::max(child.preferred[axis], min);
    flex = child.flexible[axis];
  } else {
    min = pref = child.size[axis];
    flex = 0.0f;
  }
  // Expanding gives every child a share of at least 1. For an uncontrolled child this widens its
  // cell, not the child.
  if (expand) flex = std::max(flex, 1.0f);
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis, const LayoutItem& /*self*/,
                                                      const std::vector<LayoutItem*>& children, float& min,
                                                      float& preferred, float& flexible) const {
  const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  // True for a column's width (axis 0) and a row's height (axis 1). Across the line the largest
  // child decides; along it the children add up.
  const bool across = vertical_ != (axis == 1);  // the axis the children do not line up along
  float totalMin = padding, totalPref = padding, totalFlex = 0.0f;
  for (const LayoutItem* child : children) {
    float cMin, cPref, cFlex;
    ChildSizes(*child, axis, control_[axis], expand_[axis], cMin, cPref, cFlex);
    if (across) {
      totalMin = std::max(cMin + padding, totalMin);
      totalPref = std::max(cPref + padding, totalPref);
      totalFlex = std::max(cFlex, totalFlex);
    } else {
      totalMin += cMin + spacing_;
      totalPref += cPref + spacing_;
      totalFlex += cFlex;
    }
  }
  // Each child added a gap after itself, and the last one has none. With padding 20, spacing 5 and
  // children of 50 and 70 the total is 20 + 55 + 75 - 5 = 145. An empty group asks for its padding
  // alone.
  if (!across && !children.empty()) {
    totalMin -= spacing_;
    totalPref -= spacing_;
  }
  min = totalMin;
  preferred = std::max(totalMin, totalPref);
  flexible = totalFlex;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis, const LayoutItem& self,
                                                const std::vector<LayoutItem*>& children) const {
  const float size = self.size[axis];
  const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  const bool across = vertical_ != (axis == 1);
  const float alignment = AlignmentOnAxis(axis);
  const bool control = control_[axis], expand = expand_[axis];
  if (across) {
    const float inner = size - padding;
    for (LayoutItem* child : children) {
      float cMin, cPref, cFlex;
      ChildSizes(*child, axis, control, expand, cMin, cPref, cFlex);
      // A flexible child fills the inner space, any other stops at its preferred size, and neither
      // goes below its minimum. With size 200 and padding 20, a child with minimum 30 and
      // preferred 100 gets 100, or 180 if flexible. Both upper bounds are at least cMin, as
      // std::clamp requires.
      float required = std::clamp(inner, cMin, cFlex > 0.0f ? std::max(size, cMin) : cPref);
      float start = StartOffset(axis, self, required);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        // The cell may be larger than an uncontrolled child, which is then aligned inside it.
        float offsetInCell = (required - child->size[axis]) * alignment;
        SetChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }
  // Along the line: the minimum sizes, towards the preferred ones as space
  // allows, then what is left shared by the flexible sizes.
  float totalMin = 0.0f, totalPref = 0.0f, totalFlex = 0.0f;
  CalculateLayout(axis, self, children, totalMin, totalPref, totalFlex);
  float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
  float perFlexible = 0.0f;
  float surplus = size - totalPref;
  if (surplus > 0.0f) {
    // With no flexible child to take the surplus, the whole line is aligned as one block. The
    // padding is taken off the total because StartOffset adds it again.
    if (totalFlex == 0.0f)
      pos = StartOffset(axis, self, totalPref - padding);
    else
      perFlexible = surplus / totalFlex;
  }
  float towardsPreferred = 0.0f;
  // Minimum 100, preferred 200 and size 150 give 0.5, so each child gets halfway from its minimum
  // to its preferred size. Below the total minimum this is 0 and the children overflow. Equal
  // totals would divide by zero; each child's two sizes are then equal too, so the factor does not
  // matter.
  if (totalMin != totalPref) towardsPreferred = std::clamp((size - totalMin) / (totalPref - totalMin), 0.0f, 1.0f);
  for (LayoutItem* child : children) {
    float cMin, cPref, cFlex;
    ChildSizes(*child, axis, control, expand, cMin, cPref, cFlex);
    // The flexible part is nonzero only when all preferred sizes fit: a surplus of 60 over shares
    // 1 and 2 adds 20 and 40.
    float childSize = cMin + (cPref - cMin) * towardsPreferred + cFlex * perFlexible;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - child->size[axis]) * alignment;
      SetChildAlongAxis(*child, axis, pos + offsetInCell);
    }
    // Advances by the cell, not by the child's own size, so an uncontrolled child does not shift
    // the ones after it.
    pos += childSize + spacing_;
  }
}

GridLayoutGroup::~GridLayoutGroup() = default;

void GridLayoutGroup::SetCellSize(Vector2 size) {
  cellSize_ = Vector2::Max(size, Vector2{});
  Changed();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
  spacing_ = spacing;
  Changed();
}

void GridLayoutGroup::SetConstraint(Constraint c) {
  constraint_ = c;
  Changed();
}

void GridLayoutGroup::SetConstraintCount(int count) {
  // The count is used as a divisor, so at least 1 is stored.
  constraintCount_ = std::max(1, count);
  Changed();
}

namespace {
// Division rounded up: 7 children in 3 columns need 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
// Cells of `cell` with `gap` between them that fit in `space`.
int Fitting(float space, float cell, float gap) {
  if (cell + gap <= 0.0f) return std::numeric_limits<int>::max();
  // n cells have n - 1 gaps, so one gap is added to the space before dividing: space 320, cell 100
  // and gap 10 give 330 / 110 = 3. The small extra keeps a rounding error from losing a cell that
  // just fits. At least one cell is reported even when none fits.
  return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}
}  // namespace

void GridLayoutGroup::CellCounts(int count, float width, float height, int& columns, int& rows) const {
  // A fixed count derives the other number from the children; the flexible case looks only at the
  // space and may return more cells than there are children.
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      columns = constraintCount_;
      rows = std::max(1, CeilDiv(count, columns));
      break;
    case Constraint::FixedRowCount:
      rows = constraintCount_;
      columns = std::max(1, CeilDiv(count, rows));
      break;
    case Constraint::Flexible:
      columns = Fitting(width - static_cast<float>(padding_.horizontal()), cellSize_.x, spacing_.x);
      rows = Fitting(height - static_cast<float>(padding_.vertical()), cellSize_.y, spacing_.y);
      break;
  }
}

void GridLayoutGroup::CalculateLayout(int axis, const LayoutItem& self, const std::vector<LayoutItem*>& children,
                                      float& min, float& preferred, float& flexible) const {
  const int n = static_cast<int>(children.size());
  flexible = 0.0f;
  if (axis == 0) {
    int minColumns = 1, prefColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
      minColumns = prefColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
      minColumns = prefColumns = std::max(1, CeilDiv(n, constraintCount_));
    } else {
      // Prefers a nearly square grid: 10 children ask for 4 columns, while the minimum stays at
      // one column.
      prefColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
    }
    auto width = [&](int columns) {
      return static_cast<float>(padding_.horizontal()) + (cellSize_.x + spacing_.x) * static_cast<float>(columns) -
             spacing_.x;
    };
    min = width(minColumns);
    preferred = width(prefColumns);
    return;
  }
  int rows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    rows = std::max(1, CeilDiv(n, constraintCount_));
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
  } else {
    int columns = Fitting(self.size.x - static_cast<float>(padding_.horizontal()), cellSize_.x, spacing_.x);
    rows = std::max(1, CeilDiv(n, columns));
  }
  min = preferred =
      static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
}

void GridLayoutGroup::SetLayout(int axis, const LayoutItem& self, const std::vector<LayoutItem*>& children) const {
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  int columns = 1, rows = 1;
  CellCounts(n, self.size.x, self.size.y, columns, rows);
  // Rows fill from the upper left, left to right.
  int usedColumns = std::clamp(columns, 1, n);
  // Unused columns and rows are cut off so that alignment works on the block really filled. Two
  // children where five columns fit count as 2 columns and 1 row.
  int usedRows = std::clamp(rows, 1, std::max(1, CeilDiv(n, usedColumns)));
  float cell = cellSize_[axis], gap = spacing_[axis];
  int used = axis == 0 ? usedColumns : usedRows;
  float required = static_cast<float>(used) * cell + static_cast<float>(used - 1) * gap;
  float start = StartOffset(axis, self, required);
  for (int i = 0; i < n; ++i) {
    // With 3 columns, child 4 lands in column 1 and row 1, both counted from 0.
    int index = axis == 0 ? i % usedColumns : i / usedColumns;
    // Passing the cell size overrides the child's own size on this axis.
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], axis, start + (cell + gap) * static_cast<float>(index),
                      cell);
  }
}

void RegisterLayoutGroupTypes() {
  ARENA_REGISTER_TYPE(HorizontalLayoutGroup, HorizontalLayoutGroup::DescribeFields(b));
  ARENA_REGISTER_TYPE(VerticalLayoutGroup, VerticalLayoutGroup::DescribeFields(b));
  ARENA_REGISTER_TYPE(GridLayoutGroup, GridLayoutGroup::DescribeFields(b));
}

}  // namespace engine
