#pragma once

#include <memory>

namespace escape {

class CustomButton;
class StoreData;

// A fail banner's buy button: tells its carousel which entry the player asked for, then the connectivity
// check, the waiting indicator and the purchase, with no analytics event; the fail screen revives once that
// purchase completes.
class FailBannerOffer {
 public:
  static void BindBuy(CustomButton* button, const std::shared_ptr<const StoreData>& entry);
};

}  // namespace escape
