/*
 * Carries a gift from the buy click to the started purchase, and holds the closing, event and
 * countdown helpers the dialogs share. Take runs the steps its caller selected and stops early
 * when the network check or the purchase start fails. The services are static, so one SetServices
 * call serves all dialogs.
 */
#include "meta/giftui/GiftOffer.h"

#include <cmath>
#include <cstdio>

#include "adsanalytics/track/TrackEvent.h"
#include "framework/CustomButton.h"
#include "framework/ui/DialogBase.h"
#include "framework/ui/UIManager.h"
#include "meta/IOfferPurchase.h"
#include "meta/StoreData.h"
#include "platform/core/Log.h"
#include "playerdata/NetworkInspectionManager.h"

namespace escape {
namespace {

// The purchase's own waiting dialog takes over at once; this one bridges the gap and shows at once.
constexpr float kWaitingShowSeconds = 0.0f;

}  // namespace

GiftDialogServices GiftOffer::services_;

void GiftOffer::Take(DialogBase& dialog, const CloseCallback& on_close, const StoreData& entry,
                     TakeSteps steps) {
  TrackEvent* events = services_.events;
  if (steps.click_first && events != nullptr) {
    events->Gift_Click(entry.ProductId());
  }
  // Stopping here leaves the dialog open and no waiting dialog behind; a first click event has
  // already been sent by then.
  if (steps.check_network && !NetworkInspectionManager::Instance().CheckNetwork({})) {
    return;
  }
  if (steps.close_as_taken) {
    Close(dialog, on_close, true);
  }
  // Opened before BuyProduct so that it is already up when the purchase begins. It is closed below
  // only when the purchase does not start.
  UIManager::OpenWaitingDialog(kPurchaseWaitSeconds, kWaitingShowSeconds);
  if (steps.click_before_purchase && events != nullptr) {
    events->Gift_Click(entry.ProductId());
  }
  if (services_.purchase == nullptr || !services_.purchase->BuyProduct(entry)) {
    platform::Log::Warning("gift: the purchase of ", entry.ProductId(), " did not start");
    UIManager::CloseWaitingDialog();
    return;
  }
  // Reached when BuyProduct has accepted the request, which is not yet a completed purchase.
  if (events != nullptr) {
    events->Gift_Buy(entry.ProductId());
  }
}

void GiftOffer::Close(DialogBase& dialog, const CloseCallback& on_close, bool taken) {
  // The lambda holds its own copy of the callback, so it does not depend on the dialog's member
  // still existing when the close ends.
  dialog.Close(SafeCallback<>([on_close, taken] {
    if (on_close) {
      on_close(taken);
    }
  }));
}

void GiftOffer::BindClose(CustomButton* button, DialogBase& dialog, const CloseCallback& on_close) {
  if (button != nullptr) {
    // Captured by reference on purpose: dialogs bind in OnCreate, before Init stores the callback,
    // and a copy would stay empty. Dialog and callback must both outlive the listener.
    button->OnClick().AddListener([&dialog, &on_close](CustomButton&) { Close(dialog, on_close, false); });
  }
}

void GiftOffer::SendShow(bool is_auto_pop, const StoreData& entry) {
  if (is_auto_pop && services_.events != nullptr) {
    services_.events->Gift_Show(entry.Stores().Id);
  }
}

void GiftOffer::SendFrameOpen(bool is_auto_pop, const StoreData& entry) {
  if (services_.events != nullptr) {
    services_.events->Home_Frame_Open(entry.Name(), is_auto_pop);
  }
}

std::string GiftOffer::CountdownText(float seconds_left) {
  if (seconds_left <= 0.0f) {
    return "00:00:00";
  }
  const double r = seconds_left;
  // For 3725.9 seconds: hours is 1, minutes is 62 - 60 = 2, and seconds is 125 - 120 = 5, giving
  // "01:02:05". The fraction is cut, so the last second before zero already shows "00:00:00".
  const long long hours = static_cast<long long>(std::floor(r / 3600.0));
  const long long minutes = static_cast<long long>(std::floor(r / 60.0)) - hours * 60;
  const long long seconds = static_cast<long long>(std::floor(std::fmod(r, 3600.0))) - minutes * 60;
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
  return text;
}

}  // namespace escape
