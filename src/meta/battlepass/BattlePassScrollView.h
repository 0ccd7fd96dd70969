#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/battlepass/BattlePassScrollItemBase.h"
#include "platform/core/Component.h"
#include "platform/ui/IScrollListAdapter.h"

namespace platform {
class RecyclingScrollList;
}

namespace escape {

// What one row of the list shows; Config is null for the title.
struct BattlePassScrollInfo {
  BattlePassScrollType ScrollType = BattlePassScrollType::Title;
  const CfgBattlePass* Config = nullptr;
};

// The reward list of the panel on a recycling list: the title, a row per level, the grand prize. Row objects
// come from the three row templates; a row object is reused only for a row of its own kind.
class BattlePassScrollView final : public platform::Component, public platform::IScrollListAdapter {
 public:
  // The title, one Item row per track row but the last, and the Bottom row for the last.
  static std::vector<BattlePassScrollInfo> RowsFor(const BattlePass& pass);

  // Rebuilds the rows and shows them from the first.
  void SetData(BattlePass& pass);
  // Puts list position p at the top of the view, over the seconds (at once when 0).
  void ScrollTo(int position, double seconds);
  void SetScrollEnable(bool is_enable);

  const std::vector<BattlePassScrollInfo>& Rows() const { return battle_pass_list_; }
  platform::RecyclingScrollList* List() const { return list_; }
  // The row component shown at the list position; null when it is not in view.
  BattlePassScrollItemBase* ItemAt(int position) const;

  std::unique_ptr<platform::ViewsHolder> CreateViewsHolder(int index, platform::GameObject& content) override;
  void UpdateViewsHolder(platform::ViewsHolder& holder) override;
  bool IsRecyclable(const platform::ViewsHolder& holder, int index, double size) override;
  double ItemSize(int index) override;

 protected:
  void OnCreate() override;

 private:
  friend class BattlePassComponentTypes;

  const std::string& TemplateFor(BattlePassScrollType type) const;

  platform::RecyclingScrollList* list_ = nullptr;
  std::string title_item_ = "Prefabs/BattlePassTitleItem";
  std::string battle_pass_item_ = "Prefabs/BattlePassLevelItem";
  std::string buttom_item_ = "Prefabs/BattlePassBottomItem";
  double title_height_ = 160;
  double item_height_ = 220;
  double bottom_height_ = 300;
  std::vector<BattlePassScrollInfo> battle_pass_list_;
  BattlePass* battle_pass_ = nullptr;
};

}  // namespace escape
