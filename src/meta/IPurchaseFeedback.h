#pragma once

#include <string_view>

namespace escape {

// What the player sees of a purchase under way: the waiting dialog and the failure notice.
class IPurchaseFeedback {
 public:
  virtual ~IPurchaseFeedback() = default;
  virtual void OpenWaiting() = 0;
  virtual void CloseWaiting() = 0;
  virtual void ShowMessage(std::string_view message) = 0;
};

}  // namespace escape
