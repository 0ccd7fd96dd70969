#pragma once

#include <string_view>

#include "framework/ui/DialogBase.h"
#include "platform/core/WeakHandle.h"

namespace platform {
class Label;
}

namespace escape {

// The payout of the piggy bank: the pig bursts, then the coins, granted already, are shown.
class PigBankRewardDialog final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/PigBankRewardDialog";
  static constexpr std::string_view kBoomSound = "PigBankBoom";

  static PigBankRewardDialog* Create(int gold);
  int GoldNum() const { return gold_num_; }

 private:
  friend class PigBankComponentTypes;

  platform::Task Play();

  platform::Label* gold_txt_ = nullptr;
  int gold_num_ = 0;
};

}  // namespace escape
