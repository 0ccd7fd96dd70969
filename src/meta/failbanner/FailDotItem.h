#pragma once

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

namespace escape {

// One page dot of the fail banners; its mark shows on the current page.
class FailDotItem final : public platform::Component {
 public:
  void SetShowState(bool on);
  bool IsOn() const;

 private:
  friend class FailBannerComponentTypes;

  platform::GameObject* _onRoot = nullptr;
};

}  // namespace escape
