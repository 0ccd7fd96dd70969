#pragma once

#include "platform/math/Vector2.h"

namespace platform {

// An axis-aligned rectangle: x and y are its minimum corner.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  // The minimum edges belong to the rectangle, the maximum edges do not, so that neighbours never share a
  // point.
  bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  // The shared part; empty (zero size) when they do not overlap.
  Rect Intersection(const Rect& other) const {
    const double min_x = x > other.x ? x : other.x;
    const double min_y = y > other.y ? y : other.y;
    const double max_x = x + width < other.x + other.width ? x + width : other.x + other.width;
    const double max_y = y + height < other.y + other.height ? y + height : other.y + other.height;
    if (max_x <= min_x || max_y <= min_y) {
      return {min_x, min_y, 0, 0};
    }
    return {min_x, min_y, max_x - min_x, max_y - min_y};
  }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace platform
