#pragma once

#include <cstddef>
#include <vector>

namespace platform {

// A sprite's encoded image (PNG) loaded at run time, for a sprite that the resource folder does not hold.
struct SpritePicture {
  std::vector<std::byte> encoded;
};

}  // namespace platform
