#pragma once

#include "meta/gift/IGiftDialogs.h"

namespace escape {

// Opens a gift's dialog template on the popup layer and hands it the gift.
class GiftDialogOpener final : public IGiftDialogs {
 public:
  bool OpenGiftDialog(std::string_view template_path, bool is_auto_pop, const GiftData& data,
                      std::function<void(bool)> close_callback) override;
};

}  // namespace escape
