/*
 * A plain colour value whose arithmetic treats alpha like the other channels and clamps nothing:
 * the sum of two opaque colours has alpha 2, and halving one gives alpha 0.5.
 */
#pragma once

namespace platform {

// Linear RGBA, each channel nominally in [0, 1].
struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  constexpr Color operator+(Color other) const {
    return {r + other.r, g + other.g, b + other.b, a + other.a};
  }
  constexpr Color operator-(Color other) const {
    return {r - other.r, g - other.g, b - other.b, a - other.a};
  }
  constexpr Color operator*(double factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace platform
