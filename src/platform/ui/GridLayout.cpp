/*
 * Arranges active children in a grid by writing anchors, size and position to their
 * RectTransforms. Rebuild gathers the cells first, because centring depends on how many there are,
 * and then derives each cell's place from its index. It runs every late update, so positions that
 * other code gives these children do not last.
 */
#include "platform/ui/GridLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

int GridLayout::EffectiveColumns() const {
  if (columns_ > 0) {
    return columns_;
  }
  const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
  const double width = rect != nullptr ? rect->Size().x - padding_.x : 0;
  const double step = cell_size_.x + spacing_.x;
  if (step <= 0) {
    return 1;
  }
  // N cells need only N - 1 gaps, so one spacing is added to the width: 320 wide with cells of 100
  // and gaps of 10 gives 330 / 110 = 3 columns, not 2.
  return std::max(1, static_cast<int>(std::floor((width + spacing_.x) / step)));
}

void GridLayout::Rebuild() {
  const int columns = EffectiveColumns();
  GameObject& object = GetGameObject();
  std::vector<RectTransform*> cells;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    GameObject* child = object.Child(i);
    RectTransform* rect = child != nullptr ? child->GetComponent<RectTransform>() : nullptr;
    if (rect != nullptr && child->ActiveSelf()) {
      cells.push_back(rect);
    }
  }
  const RectTransform* own = object.GetComponent<RectTransform>();
  const double width = own != nullptr ? own->Size().x : 0;
  const int count = static_cast<int>(cells.size());
  double block_top = padding_.y;
  if (centre_vertically_ && count > 0) {
    // Division rounded up: 7 cells in 3 columns make 3 rows.
    const int rows = (count + columns - 1) / columns;
    const double height = own != nullptr ? own->Size().y : 0;
    // Turns negative when the rows are taller than the rectangle, so they overhang top and bottom
    // equally.
    block_top = (height - rows * cell_size_.y - (rows - 1) * spacing_.y) / 2;
  }
  for (int placed = 0; placed < count; ++placed) {
    const int column = placed % columns;
    const int row = placed / columns;
    double row_left = padding_.x;
    if (centre_rows_) {
      // The last row may be short: 7 cells in 3 columns leave 1 in row 2, centred on its own.
      const int in_row = std::min(columns, count - row * columns);
      row_left = (width - in_row * cell_size_.x - (in_row - 1) * spacing_.x) / 2;
    }
    RectTransform* rect = cells[placed];
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetSizeDelta(cell_size_);
    const Vector2 pivot = rect->Pivot();
    const double left = row_left + column * (cell_size_.x + spacing_.x);
    const double top = block_top + row * (cell_size_.y + spacing_.y);
    // The position is that of the pivot, with y falling downwards: a 100x100 cell at left 110, top
    // 0 with a central pivot goes to (160, -50).
    rect->SetAnchoredPosition({left + pivot.x * cell_size_.x, -top - (1 - pivot.y) * cell_size_.y});
  }
}

}  // namespace platform
