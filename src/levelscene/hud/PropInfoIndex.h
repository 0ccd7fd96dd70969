#pragma once

#include <cstddef>
#include <optional>

#include "playerdata/PropType.h"

namespace escape {

// The order of the three props in the screens' lists: StationPlus, Rainbow, UFO.
inline std::optional<std::size_t> PropInfoIndex(PropType prop) {
  switch (prop) {
    case PropType::StationPlus:
      return 0;
    case PropType::Rainbow:
      return 1;
    case PropType::UFO:
      return 2;
    default:
      return std::nullopt;
  }
}

}  // namespace escape
