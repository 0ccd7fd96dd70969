#pragma once

#include "platform/recorders/HapticKind.h"

#include <vector>

namespace platform {

// The phone's vibration motor. Nothing vibrates here: every impact is recorded so that callers' pacing can be
// checked. Impacts before Init or after Release are dropped, as the phone would.
class Haptics {
 public:
  void Init() { initialised_ = true; }
  void Release() { initialised_ = false; }
  bool IsInitialised() const { return initialised_; }

  void Play(HapticKind kind);
  const std::vector<HapticKind>& PlayedImpacts() const { return played_; }

 private:
  std::vector<HapticKind> played_;
  bool initialised_ = false;
};

}  // namespace platform
