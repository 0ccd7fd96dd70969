#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace escape {

// Turns in its own space by rotateAxis × rotateSpeed degrees per second of scaled time.
class AutoRotate final : public platform::Component {
 public:
  platform::Vector3 RotateAxis() const { return rotate_axis_; }
  void SetRotateAxis(platform::Vector3 axis) { rotate_axis_ = axis; }
  float RotateSpeed() const { return rotate_speed_; }
  void SetRotateSpeed(float speed) { rotate_speed_ = speed; }

 protected:
  void OnUpdate() override;

 private:
  platform::Vector3 rotate_axis_{0, -1, 0};
  float rotate_speed_ = 100;
};

}  // namespace escape
