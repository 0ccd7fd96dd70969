#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "meta/store/StoreListInfo.h"
#include "platform/core/Component.h"
#include "platform/ui/IScrollListAdapter.h"

namespace platform {
class RecyclingScrollList;
class TemplateInstantiator;
}  // namespace platform

namespace escape {

class StoreItemInBoard;

// The store page's recycling list: one row template per row type, a view reused only for a row of its type,
// each row as high as its item says. The templates are instantiated by the loader set at start-up.
class StoreScrollView final : public platform::Component, public platform::IScrollListAdapter {
 public:
  // The store page's and its rows' templates; not owned; null (the default) makes nothing.
  static void SetLoader(platform::TemplateInstantiator* loader) { loader_ = loader; }
  static platform::TemplateInstantiator* Loader() { return loader_; }

  // Keeps the rows and resets the list to their number; views shown are rebuilt.
  void RefreshItems(std::vector<StoreListInfo> rows);
  const std::vector<StoreListInfo>& Rows() const { return rows_; }
  // The item of the row's view; null when the row is not in view.
  StoreItemInBoard* GetItem(int index) const;

  std::unique_ptr<platform::ViewsHolder> CreateViewsHolder(int index, platform::GameObject& content) override;
  void UpdateViewsHolder(platform::ViewsHolder& holder) override;
  bool IsRecyclable(const platform::ViewsHolder& holder, int index, double size) override;
  double ItemSize(int index) override;

 protected:
  void OnLateUpdate() override;

 private:
  friend class StoreComponentTypes;

  const std::string& TemplateOf(StoreItemType type) const;

  static inline platform::TemplateInstantiator* loader_ = nullptr;

  platform::RecyclingScrollList* list_ = nullptr;
  std::string blend_root_;
  std::string blend_root_check_;
  std::string ad_root_;
  std::string gold_root_;
  std::string prop_root_;
  std::string pass_root_;
  std::vector<StoreListInfo> rows_;
  // Heights learned from the first view of each type; a new one lays the list out again.
  std::map<StoreItemType, double> heights_;
  bool needs_layout_ = false;
};

}  // namespace escape
