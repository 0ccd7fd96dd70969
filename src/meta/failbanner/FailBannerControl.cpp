/*
 * Runs the fail screen's offer carousel: it picks the banners, pages through them on a timer and
 * turns a matching purchase into one revive. Init opens it and fills the scroll and the dots.
 * Selection changes come back from the scroll, restart the timer, move the dots and go on to the
 * listeners. A press on a buy button records a store id, and a later purchase event has to match
 * it before the revive action runs.
 */
#include "meta/failbanner/FailBannerControl.h"

#include "framework/ConstGroups.h"
#include "meta/GameStoreRef.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/failbanner/FailBannerScroll.h"
#include "meta/failbanner/FailDotControl.h"
#include "meta/gift/GiftManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"

namespace escape {

std::function<bool()> FailBannerControl::pass_on_sale_;

std::vector<FailBannerData> FailBannerControl::GetBanners() {
  std::vector<FailBannerData> banners;
  // A negative setting becomes 0 here; cast directly to an unsigned size it would turn into a huge
  // limit.
  const auto limit = static_cast<std::size_t>(std::max(fail_dialog_const::FailBannerMaxShowCount, 0));
  // The configured order also decides which kinds appear. A number that matches no branch adds
  // nothing and uses up none of the limit.
  for (const int type : fail_dialog_const::FailBannerOrder) {
    if (banners.size() >= limit) {
      break;
    }
    if (type == static_cast<int>(FailBannerType::Revive)) {
      banners.push_back({FailBannerType::Revive,
                         GiftManager::Instance().GetStoreInfo(fail_dialog_const::RevivePackGiftId)});
    } else if (type == static_cast<int>(FailBannerType::Pass) && pass_on_sale_ && pass_on_sale_()) {
      auto entry = GameStoreRef::Instance().GetStoreDataById(fail_dialog_const::GoldPassDirectId);
      if (entry == nullptr) {
        platform::Log::Error("FailBannerControl: the season pass offer ", fail_dialog_const::GoldPassDirectId,
                             " is not in the catalogue");
      }
      // The banner is added even without a store entry, so readers of the list have to expect null
      // store data.
      banners.push_back({FailBannerType::Pass, std::move(entry)});
    }
  }
  return banners;
}

void FailBannerControl::OnCreate() {
  _subscriber.AddListen(this, &FailBannerControl::OnIAPBuySuccess);
  if (_scroll != nullptr) {
    _scroll->SetSelectedValueChanged([this](int index) { OnSelectedValueChanged(index); });
  }
}

void FailBannerControl::OnDestroy() {
  _subscriber.Dispose();
}

// Below the opening level the root is hidden and is_open_ stays false, which makes presses and
// purchases count for nothing. Each successful call clears the revive flag and the asked id, so a
// press from an earlier opening can't revive in this one.
bool FailBannerControl::Init(ReviveAction revive_action) {
  is_open_ = false;
  const bool shown = DB::GameUser().Level() >= fail_dialog_const::FailBannerOpenLevel;
  if (_root != nullptr) {
    _root->SetActive(shown);
  }
  if (!shown) {
    return false;
  }
  is_open_ = true;
  revived_ = false;
  asked_store_id_ = -1;
  _reviveAction = std::move(revive_action);
  RefreshItem();
  _waitAutoMoveDuration = 0;
  // Needs RefreshItem to have run, because the count comes from the scroll. A single banner does
  // not page by itself.
  _isAutoMove = ItemCount() > 1;
  return true;
}

void FailBannerControl::RefreshItem() {
  if (_scroll == nullptr) {
    return;
  }
  std::vector<FailBannerData> banners = GetBanners();
  // Counted before the vector is moved into the scroll.
  const int count = static_cast<int>(banners.size());
  _scroll->SetDragEnabled(count > 1);
  _scroll->RefreshItems(std::move(banners));
  if (_dotControl != nullptr) {
    _dotControl->Refresh(count);
    _dotControl->Show(_scroll->SelectedValue());
  }
}

// Leaves the caller's banner untouched when the index has none, so the returned index must be
// checked before the banner is used.
int FailBannerControl::CurrentIndex(FailBannerData& banner) const {
  const int index = _scroll != nullptr ? _scroll->SelectedValue() : -1;
  if (index >= 0 && index < ItemCount()) {
    banner = _scroll->GetItem(index);
  }
  return index;
}

int FailBannerControl::ItemCount() const {
  return _scroll != nullptr ? _scroll->ItemCount() : 0;
}

void FailBannerControl::ScrollToNext(int offset_index) {
  // Starts the wait over, so an automatic step doesn't follow right after a manual one.
  _waitAutoMoveDuration = 0;
  if (_scroll != nullptr) {
    _scroll->ScrollToNextPage(offset_index);
  }
}

void FailBannerControl::OnUpdate() {
  if (!_isAutoMove) {
    return;
  }
  _waitAutoMoveDuration += static_cast<float>(GetEngine().GetClock().DeltaTime());
  if (_waitAutoMoveDuration >= static_cast<float>(fail_dialog_const::FailBannerAutoMoveIntervalTime)) {
    _waitAutoMoveDuration = 0;
    if (_scroll != nullptr) {
      _scroll->ScrollToNextPage(1);
    }
  }
}

void FailBannerControl::OnSelectedValueChanged(int index) {
  _waitAutoMoveDuration = 0;
  if (_dotControl != nullptr) {
    _dotControl->Show(index);
  }
  platform::Log::Info("FailBannerChanged ", index);
  // The timer and the dots react to any index, but listeners are called only for one that has a
  // banner.
  if (index < 0 || index >= ItemCount()) {
    return;
  }
  // A copy, so it stays valid if a listener refreshes the list.
  const FailBannerData banner = _scroll->GetItem(index);
  for (const SelectedValueChanged& listener : selected_value_changed_) {
    listener(index, banner);
  }
}

void FailBannerControl::OnBannerBuyClicked(const StoreData& entry) {
  if (is_open_ && IsOwnBanner(entry.Stores().Id)) {
    asked_store_id_ = entry.Stores().Id;
  }
}

bool FailBannerControl::IsOwnBanner(int store_id) const {
  // The count is 0 without a scroll, so the loop body never meets a null one.
  for (int index = 0; index < ItemCount(); ++index) {
    const FailBannerData banner = _scroll->GetItem(index);
    if (banner.StoreData != nullptr && banner.StoreData->Stores().Id == store_id) {
      return true;
    }
  }
  return false;
}

void FailBannerControl::OnIAPBuySuccess(const IAPBuySuccessEvent& event) {
  // A delivery without a button press of this run (IsUserBuy false) is granted by the purchase flow but
  // revives nothing: the player did not buy it to go on with this level.
  const int store_id = event.Field1() != nullptr ? event.GetStoreData().Stores().Id : -1;
  // An event without store data gives the id -1, which equals the "none" value of asked_store_id_;
  // IsOwnBanner is then the check that turns it away.
  if (!is_open_ || revived_ || !_reviveAction || !event.IsUserBuy() || store_id != asked_store_id_ ||
      !IsOwnBanner(store_id)) {
    return;
  }
  // Set before the action runs, so a second event raised during it can't revive again.
  revived_ = true;
  asked_store_id_ = -1;
  _reviveAction(event.GetStoreData());
}

}  // namespace escape
