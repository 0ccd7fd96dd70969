#include "meta/failbanner/FailBannerOffer.h"

#include "framework/CustomButton.h"
#include "meta/StoreData.h"
#include "meta/giftui/GiftOffer.h"

namespace escape {

void FailBannerOffer::BindBuy(CustomButton* button, const std::shared_ptr<const StoreData>& entry) {
  if (button == nullptr) {
    return;
  }
  button->OnClick().AddListener([entry](CustomButton&) {
    if (entry != nullptr) {
      GiftOffer::Take(*entry, {.check_network = true, .buy_event = false});
    }
  });
}

}  // namespace escape
