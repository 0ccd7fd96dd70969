#pragma once

#include "platform/math/Vector3.h"

#include <vector>

namespace platform {

enum class PathType {
  Linear,           // straight segments between the points
  CatmullRom,       // a smooth curve through every point
  QuadraticBezier,  // three points: start, control, end
};

// A path through 3D points, sampled by fraction of its length so that a move along it runs at an even
// speed; Catmull-Rom segments are measured in `resolution` pieces each. A quadratic Bezier is sampled by
// its own parameter instead, as curve moves expect.
class TweenPath {
 public:
  TweenPath(PathType type, std::vector<Vector3> points, int resolution);

  // fraction is clamped to [0, 1].
  Vector3 Evaluate(double fraction) const;
  double Length() const { return lengths_.empty() ? 0.0 : lengths_.back(); }
  const std::vector<Vector3>& Points() const { return points_; }

 private:
  Vector3 CurvePoint(double parameter) const;
  void Measure();

  PathType type_;
  std::vector<Vector3> points_;
  // Cumulative length at each sample; sample k sits at curve parameter k / samples_per_unit_.
  std::vector<double> lengths_;
  int samples_per_unit_ = 1;
};

}  // namespace platform
