#pragma once

#include <optional>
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
  // The strict form for what is granted: the whole list, or nullopt (logged) when any item, an empty one
  // included ("0:1|"), is not two decimal ints. An empty text is an empty list.
  static std::optional<std::vector<RewardData>> TryParseList(std::string_view text,
                                                             std::string_view item_separator,
                                                             std::string_view pair_separator);
  // One item "id:count[:ignored...]"; nullopt when it is not.
  static std::optional<RewardData> Parse(std::string_view item, std::string_view pair_separator);
};

}  // namespace escape
