#pragma once

namespace platform {

// Where one item of a RecyclingScrollList lies along the list, in pixels from the content's start.
struct RowInfo {
  double start = 0;
  double size = 0;

  double End() const { return start + size; }
};

}  // namespace platform
