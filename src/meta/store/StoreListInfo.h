#pragma once

#include <memory>
#include <vector>

#include "meta/StoreData.h"
#include "meta/store/StoreItemType.h"

namespace escape {

// One row of the store page: its type and the entries it shows, in order.
struct StoreListInfo {
  StoreItemType Type = StoreItemType::Blend;
  std::vector<std::shared_ptr<const StoreData>> Configs;
};

}  // namespace escape
