/*
 * Moves a position along a path that is built when the tween begins. Capture reads the start and
 * puts it ahead of the waypoints; Apply evaluates the resulting path_, so it depends on Capture
 * having run.
 */
#include "platform/tween/PathTweenDriver.h"

namespace platform {

PathTweenDriver::PathTweenDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                 std::vector<Vector3> waypoints, PathType type, int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(resolution) {}

void PathTweenDriver::Capture(bool relative) {
  const Vector3 start = getter_();
  std::vector<Vector3> points;
  points.reserve(waypoints_.size() + 1);
  points.push_back(start);
  for (const Vector3& waypoint : waypoints_) {
    points.push_back(relative ? start + waypoint : waypoint);
  }
  path_.emplace(type_, std::move(points), resolution_);
}

void PathTweenDriver::Apply(float eased_fraction, int increments) {
  const auto& points = path_->Points();
  // Each increment continues from where the path ended: with points from x 2 to x 5, two
  // increments add 6.
  const Vector3 lap = points.back() - points.front();
  setter_(path_->Evaluate(eased_fraction) + lap * static_cast<float>(increments));
}

}  // namespace platform
