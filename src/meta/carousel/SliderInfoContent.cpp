/*
 * Lines up the pages that have something to show and slides through them one tap at a time. On
 * creation, tiles are grouped into template pages behind the listed ones, the first showing page
 * becomes current and the others wait one width to the right. Each tap takes the front of the
 * queue, sends the current page out to the left and brings the new one in, with the button
 * disabled until the incoming slide ends.
 */
#include "meta/carousel/SliderInfoContent.h"

#include "framework/CustomButton.h"
#include "framework/ui/LayerController.h"
#include "meta/carousel/ActivityShareContentDynamic.h"
#include "meta/carousel/ActivityShareItemBase.h"
#include "meta/carousel/SliderInfoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace escape {

void SliderInfoContent::OnCreate() {
  if (const auto* rect = GetGameObject().GetComponent<platform::RectTransform>()) {
    width_ = rect->SizeDelta().x;
  }
  // Has to come before the loop, which walks infos_ and so must find the new pages in it.
  BuildDynamicPages();
  bool first = true;
  for (SliderInfoBase* page : infos_) {
    if (page == nullptr) {
      continue;
    }
    page->GetGameObject().SetActive(false);
    if (page->IsShow()) {
      // With a width of 800 the first showing page stands at x = 0 and the later ones at 800, from
      // where Come slides them in.
      page->GetTransform().SetLocalPosition({first ? 0.0 : width_, 0, 0});
      need_show_parts_.push_back(page);
      first = false;
    }
  }
  if (!need_show_parts_.empty()) {
    show_now_part_ = need_show_parts_.front();
    need_show_parts_.pop_front();
    show_now_part_->GetGameObject().SetActive(true);
    show_now_part_->Refresh();
  }
  SetTriggerInteractable(true);
  if (trigger_button_ != nullptr) {
    trigger_button_->OnClick().AddListener([this](CustomButton&) { Next(); });
  }
}

// The index counts shown tiles. A count of 4 starts pages at 0, 4 and 8, a count of 0 puts all
// tiles on one page, and -1 gives each tile its own.
bool SliderInfoContent::StartsPage(std::size_t index) const {
  if (dynamic_item_count_per_ == 0) {
    return index == 0;
  }
  if (dynamic_item_count_per_ == -1) {
    return true;
  }
  return dynamic_item_count_per_ > 0 && index % static_cast<std::size_t>(dynamic_item_count_per_) == 0;
}

void SliderInfoContent::BuildDynamicPages() {
  ActivityShareContentDynamic* page = nullptr;
  std::size_t shown = 0;
  for (ActivityShareItemBase* item : share_item_dynamic_) {
    if (item == nullptr) {
      continue;
    }
    if (dynamic_root_ != nullptr) {
      item->GetGameObject().SetParent(dynamic_root_, false);
    }
    const bool show = item->ItemIsShow();
    item->GetGameObject().SetActive(show);
    if (!show) {
      continue;
    }
    if (StartsPage(shown) || page == nullptr) {
      platform::GameObject* copy = LayerController::HasInstance()
                                       ? LayerController::Instance().InstantiateTemplate(
                                             activity_share_content_dynamic_,
                                             dynamic_root_ != nullptr ? *dynamic_root_ : GetGameObject())
                                       : nullptr;
      page = copy != nullptr ? copy->GetComponent<ActivityShareContentDynamic>() : nullptr;
      if (page == nullptr) {
        platform::Log::Error("SliderInfoContent: no dynamic page from '", activity_share_content_dynamic_,
                             "'");
        return;
      }
      copy->SetActive(true);
      infos_.push_back(page);
    }
    page->AddItem(*item);
    // Hidden tiles are skipped before this, so they leave no gaps in a page.
    ++shown;
  }
}

void SliderInfoContent::SetTriggerInteractable(bool interactable) const {
  if (trigger_button_ != nullptr) {
    trigger_button_->SetInteractable(interactable);
  }
}

void SliderInfoContent::Next() {
  SetTriggerInteractable(false);
  if (need_show_parts_.empty()) {
    SetTriggerInteractable(true);
    // The current page stays in view when the queue is empty, so further taps come here again.
    if (OnEndCall) {
      OnEndCall();
    }
    return;
  }
  SliderInfoBase* next = need_show_parts_.front();
  need_show_parts_.pop_front();
  next->GetGameObject().SetActive(true);
  next->Refresh();
  if (OnClickCall) {
    OnClickCall();
  }
  if (show_now_part_ != nullptr) {
    show_now_part_->Go(static_cast<float>(width_), one_show_time_, nullptr);
  }
  // The tween belongs to the page, not to this pager, so its end may come after the pager is gone;
  // the handle is tested before a member is touched.
  const platform::WeakHandle<platform::Component> self = Handle();
  next->Come(one_show_time_, [this, self, next] {
    if (self.IsAlive()) {
      show_now_part_ = next;
      SetTriggerInteractable(true);
    }
  });
}

}  // namespace escape
