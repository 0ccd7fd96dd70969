#pragma once

#include <vector>

#include "meta/store/StoreItemInBoard.h"

namespace escape {

class StoreBlendItem;

// A row of up to three bundles; review mode adds the revive pack behind them.
class StoreBlendRoot final : public StoreItemInBoard {
 public:
  static constexpr int kReviewStoreId = 2001;

  void Init(const StoreListInfo& info) override;

 private:
  friend class StoreComponentTypes;

  std::vector<StoreBlendItem*> items_;
};

}  // namespace escape
