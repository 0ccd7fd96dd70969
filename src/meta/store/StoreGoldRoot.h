#pragma once

#include <vector>

#include "meta/store/StoreItemInBoard.h"

namespace escape {

class StoreGoldItem;

// A row of up to six coin packs, fewest coins first.
class StoreGoldRoot final : public StoreItemInBoard {
 public:
  void Init(const StoreListInfo& info) override;

 private:
  friend class StoreComponentTypes;

  std::vector<StoreGoldItem*> items_;
};

}  // namespace escape
