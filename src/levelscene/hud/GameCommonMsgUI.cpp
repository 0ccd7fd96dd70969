/*
 * Fills a message box, opens it, and on OK closes it and then runs the caller's callback. Both
 * texts go through the same lookup, which tries them as language keys first.
 */
#include "levelscene/hud/GameCommonMsgUI.h"

#include "framework/CustomButton.h"
#include "framework/MultilingualExtend.h"
#include "framework/MultilingualManager.h"
#include "framework/ui/UIManager.h"
#include "platform/ui/Label.h"

namespace escape {
namespace {

// The language text of the key, or the text itself when it is no key.
void ShowKeyOrText(platform::Label* label, const std::string& key_or_text) {
  if (label == nullptr) {
    return;
  }
  // Empty text clears the label without a key lookup.
  if (key_or_text.empty()) {
    label->SetText("");
    return;
  }
  // A text that is no known key gives no data and is shown unchanged.
  if (const std::optional<LanguageData> data =
          MultilingualManager::Instance().GetLanguageDataByKey(key_or_text)) {
    MultilingualExtend::SetLanguageText(*label, *data);
  } else {
    label->SetText(key_or_text);
  }
}

}  // namespace

GameCommonMsgUI* GameCommonMsgUI::Create(const std::string& content, const std::string& title,
                                         std::function<void()> callback) {
  GameCommonMsgUI* dialog = UIManager::AddNode<GameCommonMsgUI>(kTemplate, kLayer);
  if (dialog == nullptr) {
    return nullptr;
  }
  dialog->_action = std::move(callback);
  ShowKeyOrText(dialog->_content, content);
  ShowKeyOrText(dialog->_title, title);
  if (dialog->_okBtn != nullptr) {
    dialog->_okBtn->OnClick().AddListener([dialog](CustomButton&) { dialog->OnOkClick(); });
  }
  dialog->Open();
  return dialog;
}

void GameCommonMsgUI::OnOkClick() {
  // The closing callback holds its own copy, so it does not need the dialog's _action when it runs
  // after the close.
  std::function<void()> action = _action;
  Close([action] {
    // An empty std::function throws when called, so a box made without a callback needs this test.
    if (action) {
      action();
    }
  });
}

}  // namespace escape
