/*
 * Feeds the fail banners to a recycling scroll list, one page each. RefreshItems swaps the banners
 * and resets the list, which calls back here to build a page from its kind's template, to hand the
 * page its banner and to ask whether an existing page fits another index. When the centred page
 * changes, the new index is stored as the selection and passed to the one listener.
 */
#include "meta/failbanner/FailBannerScroll.h"

#include "framework/ui/UIManager.h"
#include "meta/failbanner/BaseFailBannerItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RecyclingScrollList.h"

namespace escape {

void FailBannerScroll::OnCreate() {
  if (_list == nullptr) {
    platform::Log::Error("FailBannerScroll: no scroll list");
    return;
  }
  _list->SetAdapter(*this, *this);
  _list->AddCenterItemChanged([this](int index) { OnCenterItemChanged(index); });
}

void FailBannerScroll::RefreshItems(std::vector<FailBannerData> banners) {
  // Replaced before the reset, because the list's callbacks read the banners by index.
  _banners = std::move(banners);
  if (_list != nullptr) {
    _list->ResetItems(ItemCount());
  }
}

void FailBannerScroll::ScrollToNextPage(int offset) {
  if (_list != nullptr && !_banners.empty()) {
    _list->ScrollToNextPage(offset, kPageSeconds);
  }
}

void FailBannerScroll::SetDragEnabled(bool enabled) {
  if (_list != nullptr) {
    _list->SetDragEnabled(enabled);
  }
}

std::unique_ptr<platform::ViewsHolder> FailBannerScroll::CreateViewsHolder(int index,
                                                                           platform::GameObject& content) {
  const FailBannerType type = _banners.at(index).BannerType;
  const char* banner_template = type == FailBannerType::Pass     ? kPassTemplate
                                : type == FailBannerType::Revive ? kReviveTemplate
                                                                 : nullptr;
  platform::GameObject* root =
      banner_template != nullptr ? UIManager::Instantiate(banner_template, content) : nullptr;
  // Reached both for a kind that has no template and for a template that could not be made.
  if (root == nullptr) {
    platform::Log::Error("FailBannerScroll: no banner for the type ", static_cast<int>(type));
    return nullptr;
  }
  return std::make_unique<FailBannerIvh>(*root, root->GetComponentInChildren<BaseFailBannerItem>());
}

void FailBannerScroll::UpdateViewsHolder(platform::ViewsHolder& holder) {
  auto& banner_holder = static_cast<FailBannerIvh&>(holder);
  // This stored copy is what IsRecyclable compares later.
  banner_holder._banner = _banners.at(holder.ItemIndex());
}

// Compares the pointers to the store entries, not their contents: a page is reused when the banner
// at the index holds the very same entry object.
bool FailBannerScroll::IsRecyclable(const platform::ViewsHolder& holder, int index, double /*size*/) {
  const auto& banner_holder = static_cast<const FailBannerIvh&>(holder);
  return banner_holder._banner.StoreData == _banners.at(index).StoreData;
}

void FailBannerScroll::OnCenterItemChanged(int index) {
  if (index != _selectedValue && selected_value_changed_) {
    // Stored before the listener is called, so the listener already reads the new index from
    // SelectedValue.
    _selectedValue = index;
    selected_value_changed_(index);
  }
}

}  // namespace escape
