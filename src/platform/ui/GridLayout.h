#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace platform {

// Places the active children of its rectangle in a grid of equal cells, row by row from the top left:
// `columns` per row (0 fits as many as the width takes, at least one), cells `cell_size` apart by
// `spacing`, inside the left and top padding; with `centreRows` each row stands in the middle of the width
// instead (the left padding unused), and with `centreVertically` the rows together stand in the middle of the
// height (the top padding unused). Runs every late update, and at once on Rebuild.
class GridLayout final : public Component {
 public:
  Vector2 CellSize() const { return cell_size_; }
  void SetCellSize(Vector2 size) { cell_size_ = size; }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  // x: left, y: top.
  Vector2 Padding() const { return padding_; }
  void SetPadding(Vector2 padding) { padding_ = padding; }
  int Columns() const { return columns_; }
  void SetColumns(int columns) { columns_ = columns < 0 ? 0 : columns; }
  bool CentreRows() const { return centre_rows_; }
  void SetCentreRows(bool centre) { centre_rows_ = centre; }
  bool CentreVertically() const { return centre_vertically_; }
  void SetCentreVertically(bool centre) { centre_vertically_ = centre; }

  void Rebuild();
  // The columns used for the current width.
  int EffectiveColumns() const;

 protected:
  void OnLateUpdate() override { Rebuild(); }

 private:
  Vector2 cell_size_{100, 100};
  Vector2 spacing_{0, 0};
  Vector2 padding_{0, 0};
  int columns_ = 0;
  bool centre_rows_ = false;
  bool centre_vertically_ = false;
};

}  // namespace platform
