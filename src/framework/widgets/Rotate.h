#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace escape {

// Spins about the world y axis at kDegreesPerSecond of scaled time from its world angles at start.
class Rotate final : public platform::Component {
 public:
  static constexpr double kDegreesPerSecond = 100;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  platform::Vector3 angles_;
};

}  // namespace escape
