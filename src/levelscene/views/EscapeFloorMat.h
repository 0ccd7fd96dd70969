#pragma once

#include <string>

#include "platform/math/Color.h"

namespace escape {

// A shared floor material: its resource path and the colour the floor tiles are drawn in.
struct EscapeFloorMat {
  std::string Path;
  platform::Color Color;
};

}  // namespace escape
