#pragma once

#include <vector>

#include "meta/store/StoreItemInBoard.h"

namespace escape {

class StorePropItem;

// A row of prop packs in table order.
class StorePropRoot final : public StoreItemInBoard {
 public:
  void Init(const StoreListInfo& info) override;

 private:
  friend class StoreComponentTypes;

  std::vector<StorePropItem*> items_;
};

}  // namespace escape
