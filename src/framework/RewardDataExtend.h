#pragma once

#include <string_view>
#include <vector>

#include "framework/RewardData.h"

namespace escape {

class RewardDataExtend {
 public:
  // Reads "id:count|id:count" (with the given separators) into rewards in text order. Empty items are
  // passed over; an item that is not two decimal ints is logged and passed over; a third field is ignored.
  static std::vector<RewardData> ParseList(std::string_view text, std::string_view item_separator,
                                           std::string_view pair_separator);
};

}  // namespace escape
