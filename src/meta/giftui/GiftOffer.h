#pragma once

#include <functional>
#include <string>

#include "meta/giftui/GiftDialogServices.h"

namespace escape {

class CustomButton;
class DialogBase;
class StoreData;

// What every gift dialog does with its offer: the take sequence, the opening events, closing with the taken
// flag and the countdown text.
class GiftOffer {
 public:
  using CloseCallback = std::function<void(bool taken)>;
  static constexpr float kPurchaseWaitSeconds = 30.0f;

  // Which steps a take runs, in this order: the click event, the connectivity check (offline: the dialog
  // stays as it is), the dialog's closing as taken, the waiting indicator, the click event of the gift-dialog
  // family, the purchase and its event.
  struct TakeSteps {
    bool click_first = false;
    bool check_network = false;
    bool close_as_taken = false;
    bool click_before_purchase = false;
  };

  static void SetServices(GiftDialogServices services) { services_ = services; }
  static const GiftDialogServices& Services() { return services_; }

  static void Take(DialogBase& dialog, const CloseCallback& on_close, const StoreData& entry,
                   TakeSteps steps);
  // Closes with the close animation, then reports `taken` when there is a callback.
  static void Close(DialogBase& dialog, const CloseCallback& on_close, bool taken);
  // The button closes the dialog, not taken.
  static void BindClose(CustomButton* button, DialogBase& dialog, const CloseCallback& on_close);
  // "Gift_Show" with the store id when popped by itself.
  static void SendShow(bool is_auto_pop, const StoreData& entry);
  static void SendFrameOpen(bool is_auto_pop, const StoreData& entry);
  // Whole seconds left as "hh:mm:ss", hours beyond 99 as they are; "00:00:00" at or below 0.
  static std::string CountdownText(float seconds_left);

 private:
  static GiftDialogServices services_;
};

}  // namespace escape
