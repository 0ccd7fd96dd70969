/*
 * Feeds the store rows to a recycling list, acting as its adapter. RefreshItems stores the rows
 * and resets the list; the list then asks for holders, which are built from the template of the
 * row's type and filled from rows_. A row's height is known after its template exists, so heights
 * are gathered per type during filling and applied by another reset in OnLateUpdate.
 */
#include "meta/store/StoreScrollView.h"

#include "meta/store/StoreItemInBoard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/ViewsHolder.h"
#include "playerdata/AppStoreReviewMode.h"

namespace escape {
namespace {

class StoreViewsHolder final : public platform::ViewsHolder {
 public:
  StoreViewsHolder(platform::GameObject& root, StoreItemType row_type, StoreItemInBoard& row_item)
      : ViewsHolder(root), type(row_type), item(&row_item) {}

  // Kept from creation, because rows_ may since have been replaced and the holder's template still
  // belongs to this type.
  StoreItemType type;
  platform::WeakHandle<StoreItemInBoard> item;
};

}  // namespace

void StoreScrollView::RefreshItems(std::vector<StoreListInfo> rows) {
  // Stored before the list is reset, as its callbacks index into rows_.
  rows_ = std::move(rows);
  if (list_ == nullptr) {
    platform::Log::Error("StoreScrollView: no list; ", rows_.size(), " rows not shown");
    return;
  }
  list_->SetAdapter(*this, *this);
  list_->ResetItems(static_cast<int>(rows_.size()));
}

// Null when there is no list, no holder for the index, or the holder's item is gone.
StoreItemInBoard* StoreScrollView::GetItem(int index) const {
  const auto* holder =
      list_ != nullptr ? dynamic_cast<StoreViewsHolder*>(list_->GetViewsHolder(index)) : nullptr;
  return holder != nullptr ? holder->item.Get() : nullptr;
}

const std::string& StoreScrollView::TemplateOf(StoreItemType type) const {
  // The function returns a reference, so the empty path needs static storage.
  static const std::string kNone;
  switch (type) {
    case StoreItemType::Blend:
      return AppStoreReviewMode::IsOn() ? blend_root_check_ : blend_root_;
    case StoreItemType::Ad:
      return ad_root_;
    case StoreItemType::Money:
      return gold_root_;
    case StoreItemType::Prop:
      return prop_root_;
    case StoreItemType::BattlePass:
      return pass_root_;
    default:
      return kNone;
  }
}

std::unique_ptr<platform::ViewsHolder> StoreScrollView::CreateViewsHolder(int index,
                                                                          platform::GameObject& content) {
  const StoreItemType type = rows_.at(static_cast<std::size_t>(index)).Type;
  const std::string& path = TemplateOf(type);
  if (loader_ == nullptr || path.empty()) {
    platform::Log::Error("StoreScrollView: no template for rows of type ", static_cast<int>(type));
    return nullptr;
  }
  platform::GameObject* root = loader_->Instantiate(path, &content);
  StoreItemInBoard* item = root != nullptr ? root->GetComponent<StoreItemInBoard>() : nullptr;
  // A template without a row component is destroyed here, since no holder will own its root.
  if (item == nullptr) {
    platform::Log::Error("StoreScrollView: template ", path, " has no store row");
    if (root != nullptr) {
      root->Destroy();
    }
    return nullptr;
  }
  return std::make_unique<StoreViewsHolder>(*root, type, *item);
}

void StoreScrollView::UpdateViewsHolder(platform::ViewsHolder& holder) {
  // The unchecked cast relies on CreateViewsHolder being the source of the list's holders.
  auto& store_holder = static_cast<StoreViewsHolder&>(holder);
  StoreItemInBoard* item = store_holder.item.Get();
  if (item == nullptr) {
    return;
  }
  item->Init(rows_.at(static_cast<std::size_t>(holder.ItemIndex())));
  const double height = item->Height();
  // The default of -1 is skipped. A new type starts at 0, so a height of 320 is recorded and asks
  // for a layout; the next row of that type with 320 changes nothing.
  if (height > 0 && heights_[store_holder.type] != height) {
    heights_[store_holder.type] = height;
    needs_layout_ = true;
  }
}

// Reuse needs an equal type, because another type has another template and row class.
bool StoreScrollView::IsRecyclable(const platform::ViewsHolder& holder, int index, double /*size*/) {
  return static_cast<const StoreViewsHolder&>(holder).type == rows_.at(static_cast<std::size_t>(index)).Type;
}

double StoreScrollView::ItemSize(int index) {
  const auto found = heights_.find(rows_.at(static_cast<std::size_t>(index)).Type);
  // A type with no recorded height gives 0.
  return found != heights_.end() ? found->second : 0;
}

void StoreScrollView::OnLateUpdate() {
  if (needs_layout_ && list_ != nullptr) {
    // Cleared before the reset, so a new height found while the list refills can set it again for
    // the next pass.
    needs_layout_ = false;
    // Saved and restored around the reset, so that applying a height doesn't move the player's
    // place in the list.
    const double position = list_->Position();
    list_->ResetItems(static_cast<int>(rows_.size()));
    list_->SetPosition(position);
  }
}

}  // namespace escape
