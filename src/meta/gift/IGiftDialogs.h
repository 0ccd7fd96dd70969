#pragma once

#include <functional>
#include <string_view>

#include "meta/gift/GiftData.h"

namespace escape {

// The gift dialogs (another layer builds them). OpenGiftDialog opens the template at template_path on the
// popup layer and later calls close_callback once with the taken flag; false when the template cannot be
// opened, and then close_callback is never called.
class IGiftDialogs {
 public:
  static constexpr int kPopupLayer = 140;

  virtual ~IGiftDialogs() = default;
  virtual bool OpenGiftDialog(std::string_view template_path, bool is_auto_pop, const GiftData& data,
                              std::function<void(bool)> close_callback) = 0;
};

}  // namespace escape
