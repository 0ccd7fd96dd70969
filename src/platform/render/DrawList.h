#pragma once

#include "platform/render/DrawCommand.h"

#include <vector>

namespace platform {

// One frame's drawing, back to front: the board's shapes far to near, then the UI in drawing order.
struct DrawList {
  std::vector<DrawCommand> commands;

  bool operator==(const DrawList&) const = default;
};

}  // namespace platform
