#pragma once

#include "platform/core/Component.h"

namespace escape {

class BattlePass;
struct CfgBattlePass;

enum class BattlePassScrollType { Title = 1, Item = 2, Bottom = 3 };

// One row of the pass's reward list. Config is null for the title row.
class BattlePassScrollItemBase : public platform::Component {
 public:
  // Stores both and refreshes.
  virtual void Init(BattlePass& pass, const CfgBattlePass* config);
  virtual void Refresh() = 0;

  BattlePassScrollType InfoType() const { return static_cast<BattlePassScrollType>(info_type_); }
  // The row's length in the list; 0 or less takes the list's default.
  double Height() const { return height_; }

 protected:
  BattlePass* Pass() const { return battle_pass_; }
  const CfgBattlePass* Config() const { return config_; }

 private:
  friend class BattlePassComponentTypes;
  template <typename T>
  friend struct BattlePassRowFields;

  int info_type_ = static_cast<int>(BattlePassScrollType::Item);
  double height_ = -1;
  BattlePass* battle_pass_ = nullptr;
  const CfgBattlePass* config_ = nullptr;
};

// The list's heading row.
class BattlePassScrollTitleItem final : public BattlePassScrollItemBase {
 public:
  void Refresh() override {}
};

}  // namespace escape
