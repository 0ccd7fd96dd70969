#pragma once

#include "platform/core/Component.h"

namespace platform {

// Marks a UI tree to be drawn and hit-tested. A root canvas (no canvas above it) or one with override
// sorting starts its own drawing batch ordered by sorting order: higher orders draw on top and take taps
// first; equal orders keep hierarchy order. Any other canvas draws inside the batch of the canvas above it.
class Canvas final : public Component {
 public:
  int SortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  bool OverrideSorting() const { return override_sorting_; }
  void SetOverrideSorting(bool override_sorting) { override_sorting_ = override_sorting; }

  bool IsRootCanvas() const;
  // Starts its own batch: a root canvas, or one with override sorting.
  bool IsSortingRoot() const { return override_sorting_ || IsRootCanvas(); }
  // The order of the batch this canvas draws in.
  int EffectiveSortingOrder() const;

 private:
  const Canvas* EnclosingCanvas() const;

  int sorting_order_ = 0;
  bool override_sorting_ = false;
};

}  // namespace platform
