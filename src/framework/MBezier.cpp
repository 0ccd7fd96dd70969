/*
 * Works out a point on a quadratic Bezier curve, computing the three weights once and sharing them
 * between the axes.
 */
#include "framework/MBezier.h"

namespace escape {

namespace {

// Inputs are narrowed to float before multiplying and the sum is widened only at the end, so the
// result keeps single-precision rounding.
double Axis(float a, float b, float c, double p0, double p1, double p2) {
  return static_cast<double>(a * static_cast<float>(p0) + b * static_cast<float>(p1) +
                             c * static_cast<float>(p2));
}

}  // namespace

platform::Vector3 MBezier::GetPoint(float t, platform::Vector3 p0, platform::Vector3 p1,
                                    platform::Vector3 p2) {
  // For t = 0.5 the weights are 0.25, 0.5 and 0.25, so an axis with 0, 10, 0 gives 5. t is not
  // clamped, so values outside 0 to 1 run past the end points.
  const float u = 1.0f - t;
  const float a = u * u;
  const float b = 2.0f * u * t;
  const float c = t * t;
  return {Axis(a, b, c, p0.x, p1.x, p2.x), Axis(a, b, c, p0.y, p1.y, p2.y), Axis(a, b, c, p0.z, p1.z, p2.z)};
}

}  // namespace escape
