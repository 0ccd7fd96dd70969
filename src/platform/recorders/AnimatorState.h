#pragma once

#include <optional>

namespace platform {

// A state of an animator's layer 0 as the data describes it. A state without a clip has no length.
struct AnimatorState {
  std::optional<double> clip_length;
  bool loop = false;
};

}  // namespace platform
