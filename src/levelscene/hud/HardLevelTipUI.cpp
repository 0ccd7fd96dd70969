/*
 * Shows a banner with the style for the level's difficulty and starts a task that closes it after
 * kShowSeconds.
 */
#include "levelscene/hud/HardLevelTipUI.h"

#include "framework/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/task/TaskAwaitables.h"

namespace escape {

HardLevelTipUI* HardLevelTipUI::Create(LevelHardClass difficulty) {
  HardLevelTipUI* dialog = UIManager::AddNode<HardLevelTipUI>(kTemplate, kLayer);
  if (dialog == nullptr) {
    return nullptr;
  }
  dialog->Open();
  // Switches off all styles first, so that whatever the template left active cannot show beside
  // the chosen one.
  for (platform::GameObject* style : dialog->hardStyles) {
    if (style != nullptr) {
      style->SetActive(false);
    }
  }
  // BloodyHard takes index 1, anything else 0; the test below then keeps Normal from showing a
  // style.
  const std::size_t shown = difficulty == LevelHardClass::BloodyHard ? 1 : 0;
  if (difficulty != LevelHardClass::Normal && shown < dialog->hardStyles.size() &&
      dialog->hardStyles[shown] != nullptr) {
    dialog->hardStyles[shown]->SetActive(true);
  }
  dialog->StartTask(dialog->CloseLater());
  return dialog;
}

platform::Task HardLevelTipUI::CloseLater() {
  co_await platform::WaitSeconds(kShowSeconds);
  Close();
}

}  // namespace escape
