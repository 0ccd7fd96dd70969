#pragma once

#include "meta/store/StoreItemInBoard.h"

namespace escape {

class StorePassItem;

// The season pass row: the entry of the pass's purchase id.
class StorePassRoot final : public StoreItemInBoard {
 public:
  void Init(const StoreListInfo& info) override;

 private:
  friend class StoreComponentTypes;

  StorePassItem* item_ = nullptr;
};

}  // namespace escape
