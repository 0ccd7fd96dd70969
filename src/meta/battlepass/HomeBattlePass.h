#pragma once

#include "framework/Singleton.h"
#include "meta/battlepass/BattlePass.h"

namespace escape {

// The season pass of the home page, the scheduler's HomeBattlePass activity.
class HomeBattlePass final : public BattlePass, public Singleton<HomeBattlePass> {
 public:
  using Singleton<HomeBattlePass>::Instance;

  // Ending holds until the end tip was shown or skipped.
  bool ActivityEnded() override;
  escape::BattlePassType BattlePassType() const override { return escape::BattlePassType::Home; }
  // Without the server clock a tap asks for it again and opens the network tip; nothing else opens.
  DialogBase* TryAutoPop(bool is_click) override;

 private:
  friend class Singleton<HomeBattlePass>;
  HomeBattlePass() = default;
  ~HomeBattlePass() override = default;
};

}  // namespace escape
