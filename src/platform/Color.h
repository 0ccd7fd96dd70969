/*
 * A plain colour value with channelwise arithmetic; results are not clamped and alpha is treated
 * like the other channels.
 */
#pragma once

namespace platform {

// Linear RGBA, each channel nominally in [0, 1].
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  friend Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
  friend Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
  friend Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
  friend bool operator==(Color p, Color q) = default;
};

// From 0.2 to 0.6 at t = 0.5 gives 0.4; t outside [0, 1] extrapolates.
inline Color Lerp(Color from, Color to, float t) {
  return from + (to - from) * t;
}

}  // namespace platform
