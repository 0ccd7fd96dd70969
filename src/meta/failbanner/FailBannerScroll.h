#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "meta/failbanner/FailBannerData.h"
#include "platform/core/Component.h"
#include "platform/ui/IScrollListAdapter.h"
#include "platform/ui/ViewsHolder.h"

namespace platform {
class RecyclingScrollList;
}

namespace escape {

class BaseFailBannerItem;

// One banner row of the list.
class FailBannerIvh final : public platform::ViewsHolder {
 public:
  FailBannerIvh(platform::GameObject& root, BaseFailBannerItem* item) : ViewsHolder(root), _item(item) {}

  FailBannerData _banner;
  BaseFailBannerItem* _item;
};

// The fail banners' paging list over a recycling scroll list on the same object: one page per banner, the
// centred one selected.
class FailBannerScroll final : public platform::Component, public platform::IScrollListAdapter {
 public:
  static constexpr double kPageSeconds = 0.7;
  static constexpr const char* kPassTemplate = "EscapeUI/FailBanner/Banner_GoldPass";
  static constexpr const char* kReviveTemplate = "EscapeUI/FailBanner/Banner_RevivePack";

  void RefreshItems(std::vector<FailBannerData> banners);
  // With banners: moves the selection by `offset` pages, wrapping at both ends.
  void ScrollToNextPage(int offset);
  const FailBannerData& GetItem(int index) const { return _banners.at(index); }
  int ItemCount() const { return static_cast<int>(_banners.size()); }
  int SelectedValue() const { return _selectedValue; }
  void SetDragEnabled(bool enabled);
  void SetSelectedValueChanged(std::function<void(int)> listener) {
    selected_value_changed_ = std::move(listener);
  }

  std::unique_ptr<platform::ViewsHolder> CreateViewsHolder(int index, platform::GameObject& content) override;
  void UpdateViewsHolder(platform::ViewsHolder& holder) override;
  bool IsRecyclable(const platform::ViewsHolder& holder, int index, double size) override;

 protected:
  void OnCreate() override;

 private:
  friend class FailBannerComponentTypes;

  void OnCenterItemChanged(int index);

  platform::RecyclingScrollList* _list = nullptr;
  std::function<void(int)> selected_value_changed_;
  int _selectedValue = -1;
  std::vector<FailBannerData> _banners;
};

}  // namespace escape
