#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape {

// One reward cell: the prop's icon and its amount.
class CommonRewardItem final : public platform::Component {
 public:
  static constexpr float kCoinWidth = 230.0f;

  // Coins show the picture for their amount, scaled to kCoinWidth plus a fifth of the picture; unlimited
  // energy shows minutes ("30m"), everything else "x" and the amount.
  void InitData(int prop_id, int value);

 private:
  friend class MetaComponentTypes;

  platform::Image* icon_ = nullptr;
  platform::Label* value_text_ = nullptr;
};

}  // namespace escape
