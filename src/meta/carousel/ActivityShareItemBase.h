#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace escape {

// One information tile of a pager page.
class ActivityShareItemBase : public platform::Component {
 public:
  virtual bool ItemIsShow() const = 0;
  virtual void Refresh() = 0;

  // How many of the tiles apply now.
  static int CountShown(const std::vector<ActivityShareItemBase*>& items);

  // Handed down by its page; the tiles themselves do not use it.
  std::function<void()> ClickCallback;
};

}  // namespace escape
