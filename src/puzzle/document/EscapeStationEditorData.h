#pragma once

#include <vector>

namespace escape {

// The station document: seat count of each sub-station, in order.
struct EscapeStationEditorData {
  std::vector<int> Blocks;  // "Blocks"
};

}  // namespace escape
