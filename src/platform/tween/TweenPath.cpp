/*
 * Turns a list of points into a curve that can be sampled by distance travelled. The constructor
 * settles the type and sample count first, because Measure depends on both to fill lengths_.
 * Evaluate looks a distance up in that table and passes the matching parameter to CurvePoint.
 */
#include "platform/tween/TweenPath.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend, the slope at p1 being (p2 -
// p0) / 2.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, double t) {
  const double t2 = t * t;
  const double t3 = t2 * t;
  return (p1 * 2.0 + (p2 - p0) * t + (p0 * 2.0 - p1 * 5.0 + p2 * 4.0 - p3) * t2 +
          (p1 * 3.0 - p0 - p2 * 3.0 + p3) * t3) *
         0.5;
}

}  // namespace

TweenPath::TweenPath(PathType type, std::vector<Vector3> points, int resolution)
    : type_(type), points_(std::move(points)) {
  if (type_ == PathType::QuadraticBezier && points_.size() != 3) {
    Log::Warning("tween path: a quadratic Bezier needs 3 points, got ", points_.size(),
                 "; using straight lines");
    type_ = PathType::Linear;
  }
  // A straight segment needs one sample, as its chord is its exact length; curves are approximated
  // by chords.
  samples_per_unit_ = type_ == PathType::Linear ? 1 : std::max(1, resolution);
  Measure();
}

void TweenPath::Measure() {
  if (points_.size() < 2) {
    return;
  }
  const int units = type_ == PathType::QuadraticBezier ? 1 : static_cast<int>(points_.size()) - 1;
  // Four Catmull-Rom points at resolution 10 give 3 * 10 = 30 samples and 31 lengths.
  const int samples = units * samples_per_unit_;
  lengths_.reserve(samples + 1);
  lengths_.push_back(0.0);
  Vector3 previous = CurvePoint(0.0);
  for (int k = 1; k <= samples; ++k) {
    const Vector3 point = CurvePoint(static_cast<double>(k) / samples_per_unit_);
    lengths_.push_back(lengths_.back() + Vector3::Distance(previous, point));
    previous = point;
  }
}

Vector3 TweenPath::CurvePoint(double parameter) const {
  if (type_ == PathType::QuadraticBezier) {
    const double t = std::clamp(parameter, 0.0, 1.0);
    const double u = 1.0 - t;
    return points_[0] * (u * u) + points_[1] * (2.0 * u * t) + points_[2] * (t * t);
  }
  const int last = static_cast<int>(points_.size()) - 1;
  // The end parameter stays in the last segment: with 3 points, 2.0 gives segment 1 and local 1.
  const int segment = std::clamp(static_cast<int>(std::floor(parameter)), 0, last - 1);
  const double local = std::clamp(parameter - segment, 0.0, 1.0);
  const Vector3 p1 = points_[segment];
  const Vector3 p2 = points_[segment + 1];
  if (type_ == PathType::Linear) {
    return Vector3::Lerp(p1, p2, local);
  }
  // The end points are repeated so that the curve starts and ends exactly on them.
  const Vector3 p0 = segment > 0 ? points_[segment - 1] : p1;
  const Vector3 p3 = segment + 2 <= last ? points_[segment + 2] : p2;
  return CatmullRom(p0, p1, p2, p3, local);
}

Vector3 TweenPath::Evaluate(double fraction) const {
  if (points_.empty()) {
    return {};
  }
  if (points_.size() == 1) {
    return points_.front();
  }
  const double clamped = std::clamp(fraction, 0.0, 1.0);
  if (type_ == PathType::QuadraticBezier) {
    return CurvePoint(clamped);
  }
  // At the full length upper_bound would return the end, and lengths_[sample + 1] would lie past
  // the table. A zero length, handled next, would do the same.
  if (clamped >= 1.0) {
    return points_.back();
  }
  if (Length() <= 0.0) {
    return points_.front();
  }
  const double distance = clamped * Length();
  // With lengths 0, 2, 6 on a linear path, fraction 0.5 is distance 3: sample 1, within 0.25,
  // parameter 1.25.
  const auto after = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  const auto sample = static_cast<int>(std::max<std::ptrdiff_t>(1, after - lengths_.begin())) - 1;
  const double piece = lengths_[sample + 1] - lengths_[sample];
  const double within = piece > 0.0 ? (distance - lengths_[sample]) / piece : 0.0;
  return CurvePoint((sample + within) / samples_per_unit_);
}

}  // namespace platform
