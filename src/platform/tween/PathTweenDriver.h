#pragma once

#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenPath.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {

// Moves a position along a path that starts where the position is when the tween begins and continues
// through the waypoints (offsets from that start when relative).
class PathTweenDriver final : public TweenDriver {
 public:
  PathTweenDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                  std::vector<Vector3> waypoints, PathType type, int resolution);

  void Capture(bool relative) override;
  void Apply(float eased_fraction, int increments) override;

 private:
  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  std::vector<Vector3> waypoints_;
  PathType type_;
  int resolution_;
  std::optional<TweenPath> path_;
};

}  // namespace platform
