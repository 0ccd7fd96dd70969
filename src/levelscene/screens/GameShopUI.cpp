/*
 * Places the coin shop, wires its close button and has the context's OpenStorePage, when one is
 * set, fill the dialog before it opens; without a store page it still opens and can be closed.
 */
#include "levelscene/screens/GameShopUI.h"

#include "framework/CustomButton.h"
#include "levelscene/screens/EndScreenContext.h"
#include "platform/core/Log.h"

namespace escape {

GameShopUI* GameShopUI::Create(bool is_money_enough, EndScreenContext& context) {
  GameShopUI* dialog = context.Place<GameShopUI>(kTemplate, kLayer);
  if (dialog == nullptr) {
    return nullptr;
  }
  if (dialog->closeButton != nullptr) {
    dialog->closeButton->OnClick().AddListener([dialog](CustomButton&) { dialog->Close(); });
  }
  if (context.OpenStorePage) {
    context.OpenStorePage(*dialog, is_money_enough);
  } else {
    platform::Log::Info("GameShopUI: no store page yet");
  }
  dialog->Open();
  return dialog;
}

}  // namespace escape
