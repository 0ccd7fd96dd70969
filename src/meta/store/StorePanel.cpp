/*
 * Builds the store page from its template and keeps its rows current. Create sets the money flag,
 * OnCreate subscribes to the events, and OnStart fits the title and fills the list. The start and
 * each of the three events go through RefreshScroll, which asks the list manager for new rows and
 * hands them to the scroll view.
 */
#include "meta/store/StorePanel.h"

#include "framework/ui/UIManager.h"
#include "framework/widgets/AreaFitMono.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/IAPInitFinishedEvent.h"
#include "meta/store/GameStoreListManager.h"
#include "meta/store/OnTimeOffEvent.h"
#include "meta/store/StoreScrollView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/ui/RectTransform.h"

namespace escape {

StorePanel* StorePanel::Create(platform::GameObject& parent, bool is_money_enough) {
  platform::TemplateInstantiator* loader = StoreScrollView::Loader();
  platform::GameObject* root = loader != nullptr ? loader->Instantiate(kTemplate, &parent) : nullptr;
  StorePanel* panel = root != nullptr ? root->GetComponent<StorePanel>() : nullptr;
  if (panel == nullptr) {
    platform::Log::Error("StorePanel: the store page ", kTemplate, " cannot be made");
    // The template may have been made without a StorePanel on it; its objects are removed rather
    // than left under the parent.
    if (root != nullptr) {
      root->Destroy();
    }
    return nullptr;
  }
  // Set before the first frame, because OnStart already builds the rows from this flag.
  panel->Init(is_money_enough);
  return panel;
}

void StorePanel::OnCreate() {
  event_listener_.AddListen<IAPBuySuccessEvent>([this](const IAPBuySuccessEvent&) { RefreshScroll(); });
  event_listener_.AddListen<IAPInitFinishedEvent>([this](const IAPInitFinishedEvent&) { RefreshScroll(); });
  event_listener_.AddListen<OnTimeOffEvent>([this](const OnTimeOffEvent&) { RefreshScroll(); });
}

void StorePanel::OnStart() {
  if (title_bg_ != nullptr) {
    // The title grows and shifts by the upper inset: with an inset of 40, a height of 100 becomes
    // 140 and the y position rises by 40. Without an inset the template's values stand.
    const double inset = AreaFitMono::GetUpAndDown(GetEngine().GetDevice(), UIManager::CanvasSize().y).up;
    if (inset > 0) {
      const platform::Vector2 size = title_bg_->SizeDelta();
      title_bg_->SetSizeDelta({size.x, size.y + inset});
      const platform::Vector2 position = title_bg_->AnchoredPosition();
      title_bg_->SetAnchoredPosition({position.x, position.y + inset});
    }
  }
  RefreshScroll();
}

void StorePanel::OnDestroy() {
  // The listeners capture this panel, so they must be gone before it is.
  event_listener_.Dispose();
}

void StorePanel::RefreshScroll() {
  if (scroll_view_ != nullptr) {
    scroll_view_->RefreshItems(GameStoreListManager::Instance().GetInfos(is_money_enough_));
  }
}

}  // namespace escape
