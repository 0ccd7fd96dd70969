#pragma once

#include <string_view>
#include <vector>

namespace escape {

// Pairs of numbers written "a:b|c:d" in a configuration text.
struct CfgIntIntArr {
  std::vector<std::vector<int>> List;

  // One list per "|"-separated item, each holding the item's ":"-separated decimal ints; empty pieces are
  // dropped, and a piece that is not an int is logged and skipped.
  static CfgIntIntArr Parse(std::string_view info);
};

}  // namespace escape
