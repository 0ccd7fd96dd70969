/*
 * Fills a home slot with a gift's icon and countdown, and opens the gift on a tap. Init can run
 * again for another gift: it replaces the icon instance and takes the timer label from inside the
 * new one, so _timerTex belongs to the icon currently held. A tap is tracked first, then handed to
 * GiftManager with the stored data.
 */
#include "meta/giftui/GiftButton.h"

#include <algorithm>

#include "adsanalytics/track/TrackEvent.h"
#include "framework/CustomButton.h"
#include "framework/TimeTool.h"
#include "framework/ui/UIManager.h"
#include "meta/StoreData.h"
#include "meta/gift/GiftManager.h"
#include "meta/giftui/GiftEntranceTasks.h"
#include "meta/giftui/GiftOffer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"

namespace escape {

void GiftButton::OnCreate() {
  MainSceneEntranceBase::OnCreate();
  if (_entranceButton != nullptr) {
    _entranceButton->OnClick().AddListener([this](CustomButton&) { OnClick(); });
  }
}

platform::GameObject& GiftButton::Root() {
  return _root != nullptr ? *_root : GetGameObject();
}

platform::Task GiftButton::AddAnimation(std::function<void()> completed) {
  return CompleteAtFirstStep(std::move(completed));
}

void GiftButton::Init(const GiftData& data) {
  _data = data;
  // The handle is weak, so an icon already destroyed elsewhere reads as null and is not destroyed
  // twice.
  if (platform::GameObject* old_icon = icon_.Get()) {
    old_icon->Destroy();
  }
  const GameGift* gift = data.Config != nullptr ? data.Config->Gift() : nullptr;
  // A missing gift record falls back to the normal icon.
  const bool is_plus = gift != nullptr && gift->PopPrefab == "GiftPlusDialog";
  const char* icon_template = is_plus ? kPlusIconTemplate : kNormalIconTemplate;
  platform::GameObject* icon = UIManager::Instantiate(icon_template, GetGameObject());
  icon_ = icon != nullptr ? icon->Handle() : platform::WeakHandle<platform::GameObject>();
  platform::GameObject* timer = icon != nullptr ? icon->FindChild("Time/Text") : nullptr;
  _timerTex = timer != nullptr ? timer->GetComponent<platform::Label>() : nullptr;
  if (_timerTex == nullptr) {
    platform::Log::Error("GiftButton: \"", icon_template, "\" has no Time/Text label");
    return;
  }
  // Seconds until start plus duration: a gift started at 1000 with 600 to run has 150 left at
  // 1450. A gift past its end would go negative and is clamped to 0 below.
  const std::int64_t left =
      data.ContinueTime + data.StartShowTimeInMainScene - TimeTool::TotalSeconds(TimeTool::Now());
  CountdownFixedFormat(*_timerTex, static_cast<int>(std::max<std::int64_t>(left, 0)), kDayFormatKey, [this] {
    if (_root != nullptr) {
      _root->SetActive(false);
    }
  });
}

void GiftButton::OnClick() {
  if (_data.Config == nullptr) {
    return;
  }
  if (TrackEvent* events = GiftOffer::Services().events) {
    events->Home_Gift_Icon_Click(_data.Config->Name());
  }
  GiftManager::Instance().PopGift(&_data, nullptr);
}

}  // namespace escape
