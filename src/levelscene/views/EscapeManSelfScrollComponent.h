#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace escape {

// Rolls the man's gem while he runs or jumps: every frame the transform turns about the world axes by the
// way it moved since the last turn. Frames that moved slower than kMinSpeed change nothing.
class EscapeManSelfScrollComponent final : public platform::Component {
 public:
  static constexpr double kMinSpeed = 0.01;

  void StartRun();
  void StopRun() { running_ = false; }
  void StartJump();
  void EndJump();
  bool Running() const { return running_; }
  bool Jumping() const { return jumping_; }

 protected:
  void OnCreate() override { SetEnabled(false); }
  void OnUpdate() override;

 private:
  void Begin(bool running, bool jumping);

  bool running_ = false;
  bool jumping_ = false;
  platform::Vector3 recent_pos_;
};

}  // namespace escape
