#pragma once

#include "meta/store/StoreItemInBoard.h"

namespace escape {

class StoreAdGiftContainer;
class StoreAdItem;

// The ad-removal row: entry 0 alone, entry 1 as the bundle with rewards.
class StoreAdRoot final : public StoreItemInBoard {
 public:
  void Init(const StoreListInfo& info) override;

 private:
  friend class StoreComponentTypes;

  StoreAdItem* ad_item_ = nullptr;
  StoreAdGiftContainer* gift_container_ = nullptr;
};

}  // namespace escape
