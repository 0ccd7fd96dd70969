/*
 * Instantiates the dialog template on the popup layer and passes it the gift, moving the close
 * callback along; when no BaseGiftDialog comes back it returns false without calling that
 * callback.
 */
#include "meta/giftui/GiftDialogOpener.h"

#include "framework/ui/UIManager.h"
#include "meta/giftui/BaseGiftDialog.h"

namespace escape {

bool GiftDialogOpener::OpenGiftDialog(std::string_view template_path, bool is_auto_pop, const GiftData& data,
                                      std::function<void(bool)> close_callback) {
  BaseGiftDialog* dialog = UIManager::AddNode<BaseGiftDialog>(template_path, kPopupLayer);
  if (dialog == nullptr) {
    return false;
  }
  dialog->Init(is_auto_pop, data, std::move(close_callback));
  return true;
}

}  // namespace escape
