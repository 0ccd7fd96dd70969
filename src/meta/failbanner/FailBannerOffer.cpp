/*
 * On a click, reports the entry to the carousel above the button and then starts the purchase. The
 * order matters: the carousel revives only for a store id it has already recorded.
 */
#include "meta/failbanner/FailBannerOffer.h"

#include "framework/CustomButton.h"
#include "meta/StoreData.h"
#include "meta/failbanner/FailBannerControl.h"
#include "meta/giftui/GiftOffer.h"

namespace escape {

void FailBannerOffer::BindBuy(CustomButton* button, const std::shared_ptr<const StoreData>& entry) {
  if (button == nullptr) {
    return;
  }
  // The listener holds its own shared pointer, which keeps the entry alive as long as the button
  // may be clicked.
  button->OnClick().AddListener([entry](CustomButton& clicked) {
    if (entry == nullptr) {
      return;
    }
    if (FailBannerControl* carousel = clicked.GetGameObject().GetComponentInParent<FailBannerControl>()) {
      carousel->OnBannerBuyClicked(*entry);
    }
    GiftOffer::Take(*entry, {.check_network = true, .buy_event = false});
  });
}

}  // namespace escape
