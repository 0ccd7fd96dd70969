#pragma once

#include <functional>

#include "framework/ui/DialogBase.h"
#include "meta/gift/GiftData.h"

namespace escape {

// Base of the gift dialogs on the popup layer, counted while they live. Every dialog reports once, as it
// closes, whether a take closed it.
class BaseGiftDialog : public DialogBase {
 public:
  using CloseCallback = std::function<void(bool taken)>;

  static bool IsAnyShowing() { return _showingCount > 0; }

  // Fills and opens the dialog.
  virtual void Init(bool is_auto_pop, const GiftData& data, CloseCallback on_close) = 0;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  CloseCallback _onCloseCallback;

 private:
  static int _showingCount;
};

}  // namespace escape
