/*
 * Keeps the home button in step with the combination gift that GiftCombinationManager reports for
 * the main scene. Show reads that gift again, sets the visibility and _isActive together and
 * starts the countdown. It is reached through Init, which the auto-pop and purchase events call
 * again with the remembered content; before the first Init both events are ignored.
 */
#include "meta/giftui/GiftCombinationEntrance.h"

#include <algorithm>

#include "framework/CustomButton.h"
#include "framework/TimeTool.h"
#include "meta/StoreData.h"
#include "meta/gift/GiftTypes.h"
#include "meta/giftui/GiftEntranceTasks.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace escape {

void GiftCombinationEntrance::OnCreate() {
  MainSceneEntranceBase::OnCreate();
  if (_entranceButton != nullptr) {
    _entranceButton->OnClick().AddListener([this](CustomButton&) {
      if (_data) {
        GiftCombinationManager::Instance().PopGift(false, &*_data, nullptr);
      }
    });
  }
  _subscriber.AddListen(this, &GiftCombinationEntrance::OnGiftAutoPop);
  _subscriber.AddListen(this, &GiftCombinationEntrance::OnGiftPurchaseSuccess);
}

// The listeners were registered with this object's pointer, so they must be dropped before it goes
// away.
void GiftCombinationEntrance::OnDestroy() {
  _subscriber.Dispose();
}

platform::GameObject& GiftCombinationEntrance::Root() {
  return _root != nullptr ? *_root : GetGameObject();
}

void GiftCombinationEntrance::Init(ISceneMainContent& content) {
  _mainContent = &content;
  Show();
}

void GiftCombinationEntrance::Show() {
  _data = GiftCombinationManager::Instance().GetGiftsInMainScene();
  Root().SetActive(_data.has_value());
  _isActive = _data.has_value();
  // With no gift the button is already hidden above and there is nothing to count down.
  if (!_data || _timerTex == nullptr) {
    return;
  }
  const std::int64_t left =
      _data->ContinueTime + _data->StartShowTimeInMainScene - TimeTool::TotalSeconds(TimeTool::Now());
  // At the end the button is hidden and the flag cleared, but _data keeps the gift until the next
  // Show.
  CountdownFixedFormat(*_timerTex, static_cast<int>(std::max<std::int64_t>(left, 0)), kDayFormatKey, [this] {
    Root().SetActive(false);
    _isActive = false;
  });
}

platform::Task GiftCombinationEntrance::AddAnimation(std::function<void()> completed) {
  return CompleteAtFirstStep(std::move(completed));
}

void GiftCombinationEntrance::AutoEject(std::function<void(bool is_break)> completed) {
  // The manager's completion carries no result, so is_break is reported as false however the
  // attempt ended.
  GiftCombinationManager::Instance().TryAutoPopGift([completed = std::move(completed)] { completed(false); });
}

void GiftCombinationEntrance::OnGiftAutoPop(const GiftCombinationManager::GiftAutoPopEvent& /*event*/) {
  if (_mainContent != nullptr) {
    Init(*_mainContent);
  }
}

void GiftCombinationEntrance::OnGiftPurchaseSuccess(const GiftManager::GiftPurchaseSuccessEvent& event) {
  const GameGift* taken = event.Config().Gift();
  const GameGift* shown = _data && _data->Config != nullptr ? _data->Config->Gift() : nullptr;
  if (taken == nullptr || shown == nullptr || _mainContent == nullptr) {
    return;
  }
  const bool is_shown = taken->Id == shown->Id;
  const bool is_associated = std::find(shown->AssociatedGiftIds.begin(), shown->AssociatedGiftIds.end(),
                                       taken->Id) != shown->AssociatedGiftIds.end();
  // A bought combination gift refreshes the button when it is the shown gift or one of its
  // associated ones; a daily loop gift only when it is the shown one. With gift 10 shown and 11
  // associated, buying 11 refreshes only if 11 is of type Combination.
  if ((taken->Type == static_cast<int>(GiftType::Combination) && (is_shown || is_associated)) ||
      (taken->Type == static_cast<int>(GiftType::DailyCombinationLoop) && is_shown)) {
    Init(*_mainContent);
  }
}

}  // namespace escape
