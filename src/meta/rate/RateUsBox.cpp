/*
 * Runs the star dialog from opening to its report. Create places the box and Show wires it, after
 * which star taps change just the chosen count. The close, next-time and rate buttons all end in
 * CloseBox, which passes that count to the caller's callback and to the analytics. The analytics
 * sink is fetched from RateUsManager at each use and may be null.
 */
#include "meta/rate/RateUsBox.h"

#include "adsanalytics/track/TrackEvent.h"
#include "framework/CustomButton.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "meta/rate/RateUsManager.h"
#include "meta/rate/StarItem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/system/UrlOpener.h"

namespace escape {
namespace {

// The analytics type of the star dialog; the store's own review is type 1.
constexpr int kStarDialogType = 2;

}  // namespace

RateUsBox* RateUsBox::Create(std::function<void(int star_count)> end_actions, int jump_star) {
  auto* box = UIManager::AddNode<RateUsBox>(kTemplatePath, TipLayer);
  if (box != nullptr) {
    box->Show(std::move(end_actions), jump_star);
  }
  return box;
}

std::string RateUsBox::StorePageAddress(std::string_view application_id) {
  std::string address(kStoreDetailsAddress);
  address.append("?id=").append(application_id);
  return address;
}

void RateUsBox::Show(std::function<void(int)> end_actions, int jump_star) {
  close_call_back_ = std::move(end_actions);
  jump_star_ = jump_star;
  if (TrackEvent* events = RateUsManager::Instance().Events()) {
    events->Rate_Us_Open(kStarDialogType);
  }
  for (StarItem* star : star_items_) {
    if (star != nullptr) {
      star->SetClickCallback([this](int index) { OnStarClick(index); });
      star->SetLit(false);
    }
  }
  // Listeners are added, not replaced, so Show is meant to run once per box, as Create does.
  for (CustomButton* button : {close_button_, next_time_button_}) {
    if (button != nullptr) {
      button->OnClick().AddListener([this](CustomButton&) { CloseBox(); });
    }
  }
  if (rate_us_button_ != nullptr) {
    rate_us_button_->OnClick().AddListener([this](CustomButton&) { OnRateUs(); });
  }
  Open();
}

void RateUsBox::OnStarClick(int index) {
  for (StarItem* star : star_items_) {
    if (star != nullptr) {
      star->SetLit(star->Index() <= index);
    }
  }
  // Star positions count from 0: tapping index 3 lights stars 0 to 3 and gives a count of 4.
  star_count_ = index + 1;
}

void RateUsBox::OnRateUs() {
  if (IsClosing()) {
    return;
  }
  // With a jump star of 4, four or five stars open the store page and three just close the box.
  // The box closes in either case, even when the application identifier is missing.
  if (jump_star_ != -1 && star_count_ >= jump_star_) {
    const std::string& application_id = GetEngine().GetDevice().ApplicationIdentifier();
    if (application_id.empty()) {
      platform::Log::Error(RateUsManager::Tag, "no application identifier: the store page stays closed");
    } else {
      platform::UrlOpener::Open(StorePageAddress(application_id));
    }
  }
  CloseBox();
}

void RateUsBox::CloseBox() {
  // Both close buttons and the rate button may be tapped while the close animation runs.
  if (IsClosing()) {
    return;
  }
  Close();
  if (close_call_back_) {
    close_call_back_(star_count_);
  }
  if (TrackEvent* events = RateUsManager::Instance().Events()) {
    events->Rate_Us_Close(star_count_, kStarDialogType);
  }
}

}  // namespace escape
