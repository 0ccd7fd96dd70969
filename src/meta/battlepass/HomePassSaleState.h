#pragma once

#include "meta/store/IStorePassState.h"

namespace escape {

// The home season pass is on sale while it runs and its paid track is not bought.
class HomePassSaleState final : public IStorePassState {
 public:
  bool IsOpenAndNotBought() const override;
};

}  // namespace escape
