#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

namespace escape {

class FailDotItem;

// The page dots under the fail banners: one per banner, none for a single banner.
class FailDotControl final : public platform::Component {
 public:
  void Refresh(int banner_count);
  void Show(int index);
  // The dots shown now.
  int ShownCount() const;
  const std::vector<FailDotItem*>& Dots() const { return _dots; }

 private:
  friend class FailBannerComponentTypes;

  std::string _dotTemplate;
  platform::GameObject* _dotParent = nullptr;
  std::vector<FailDotItem*> _dots;
  int _bannerCount = 0;
};

}  // namespace escape
