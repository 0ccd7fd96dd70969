/*
 * Feeds the pass's reward track to a recycling list as typed rows. SetData builds the row table
 * and resets the list, and the adapter methods answer by looking up an index in that table: its
 * size, a new row object from the matching template, and the config to bind. A reused holder is
 * rebound through the row's Init, so rows must redraw fully from what Init gives them.
 */
#include "meta/battlepass/BattlePassScrollView.h"

#include "framework/ui/LayerController.h"
#include "meta/battlepass/BattlePass.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/ViewsHolder.h"

namespace escape {
namespace {

// A row object with its row component and what it shows.
class BattlePassIVH final : public platform::ViewsHolder {
 public:
  BattlePassIVH(platform::GameObject& root, BattlePassScrollItemBase& item, BattlePassScrollType type)
      : ViewsHolder(root), item_(&item), type_(type) {}

  // The component lives on the root object, so it is not handed out once the root is gone.
  BattlePassScrollItemBase* Item() const { return Root() == nullptr ? nullptr : item_; }
  BattlePassScrollType Type() const { return type_; }

 private:
  BattlePassScrollItemBase* item_;
  BattlePassScrollType type_;
};

}  // namespace

// A track of 4 configs gives 5 rows: Title, Item, Item, Item, Bottom. Config i therefore sits at
// list position i + 1, and an empty track leaves only the title.
std::vector<BattlePassScrollInfo> BattlePassScrollView::RowsFor(const BattlePass& pass) {
  std::vector<BattlePassScrollInfo> rows{{BattlePassScrollType::Title, nullptr}};
  const std::vector<const CfgBattlePass*> track = pass.GetRewardList();
  for (std::size_t i = 0; i < track.size(); ++i) {
    rows.push_back(
        {i + 1 == track.size() ? BattlePassScrollType::Bottom : BattlePassScrollType::Item, track[i]});
  }
  return rows;
}

void BattlePassScrollView::OnCreate() {
  if (list_ != nullptr) {
    list_->SetAdapter(*this, *this);
  }
}

void BattlePassScrollView::SetData(BattlePass& pass) {
  battle_pass_ = &pass;
  // The table must be replaced before the reset, because the list's indices are looked up in it.
  battle_pass_list_ = RowsFor(pass);
  if (list_ != nullptr) {
    list_->ResetItems(static_cast<int>(battle_pass_list_.size()));
  }
}

void BattlePassScrollView::ScrollTo(int position, double seconds) {
  if (list_ == nullptr) {
    return;
  }
  if (seconds > 0) {
    list_->SmoothScrollTo(position, seconds);
  } else {
    list_->ScrollTo(position);
  }
}

void BattlePassScrollView::SetScrollEnable(bool is_enable) {
  if (list_ != nullptr) {
    list_->SetDragEnabled(is_enable);
  }
}

BattlePassScrollItemBase* BattlePassScrollView::ItemAt(int position) const {
  // The cast also yields null when the list has no holder at that position.
  auto* holder = list_ == nullptr ? nullptr : dynamic_cast<BattlePassIVH*>(list_->GetViewsHolder(position));
  return holder == nullptr ? nullptr : holder->Item();
}

const std::string& BattlePassScrollView::TemplateFor(BattlePassScrollType type) const {
  switch (type) {
    case BattlePassScrollType::Title:
      return title_item_;
    case BattlePassScrollType::Bottom:
      return buttom_item_;
    case BattlePassScrollType::Item:
      break;
  }
  return battle_pass_item_;
}

std::unique_ptr<platform::ViewsHolder> BattlePassScrollView::CreateViewsHolder(
    int index, platform::GameObject& content) {
  // An index outside the table throws here, whereas UpdateViewsHolder and IsRecyclable check the
  // range themselves.
  const BattlePassScrollType type = battle_pass_list_.at(static_cast<std::size_t>(index)).ScrollType;
  platform::GameObject* root = LayerController::Instance().InstantiateTemplate(TemplateFor(type), content);
  BattlePassScrollItemBase* item = root == nullptr ? nullptr : root->GetComponent<BattlePassScrollItemBase>();
  if (item == nullptr) {
    platform::Log::Error("BattlePassScrollView: row template ", TemplateFor(type),
                         " is missing or has no row");
    // A template that was placed but has no row component would otherwise stay in the content as a
    // stray object.
    if (root != nullptr) {
      root->Destroy();
    }
    return nullptr;
  }
  return std::make_unique<BattlePassIVH>(*root, *item, type);
}

void BattlePassScrollView::UpdateViewsHolder(platform::ViewsHolder& holder) {
  // The unchecked cast holds because CreateViewsHolder makes no other kind of holder.
  auto& row = static_cast<BattlePassIVH&>(holder);
  const auto index = static_cast<std::size_t>(holder.ItemIndex());
  // A negative item index turns into a huge unsigned value and fails the range check, so an
  // unbound holder is skipped.
  if (battle_pass_ != nullptr && row.Item() != nullptr && index < battle_pass_list_.size()) {
    row.Item()->Init(*battle_pass_, battle_pass_list_[index].Config);
  }
}

// Each type has its own template and row component, so a level row's object cannot serve as the
// title or bottom row. The size plays no part in the choice.
bool BattlePassScrollView::IsRecyclable(const platform::ViewsHolder& holder, int index, double) {
  const auto position = static_cast<std::size_t>(index);
  return position < battle_pass_list_.size() &&
         static_cast<const BattlePassIVH&>(holder).Type() == battle_pass_list_[position].ScrollType;
}

// With the default heights, a title, three level rows and the bottom row add up to 160 + 3 * 220 +
// 300 = 1120.
double BattlePassScrollView::ItemSize(int index) {
  switch (battle_pass_list_.at(static_cast<std::size_t>(index)).ScrollType) {
    case BattlePassScrollType::Title:
      return title_height_;
    case BattlePassScrollType::Bottom:
      return bottom_height_;
    case BattlePassScrollType::Item:
      break;
  }
  return item_height_;
}

}  // namespace escape
