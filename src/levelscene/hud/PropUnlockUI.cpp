/*
 * Builds the dialog for an unlocked prop with just the matching info object visible. A claim
 * closes the dialog and passes its prop on to the guide manager.
 */
#include "levelscene/hud/PropUnlockUI.h"

#include "framework/CustomButton.h"
#include "framework/ui/UIManager.h"
#include "levelscene/hud/PropGuideManager.h"
#include "levelscene/hud/PropInfoIndex.h"
#include "platform/core/GameObject.h"

namespace escape {

PropUnlockUI* PropUnlockUI::Create(PropType prop) {
  PropUnlockUI* dialog = UIManager::AddNode<PropUnlockUI>(kTemplate, kLayer);
  if (dialog == nullptr) {
    return nullptr;
  }
  dialog->_propType = prop;
  const std::optional<std::size_t> shown = PropInfoIndex(prop);
  for (std::size_t i = 0; i < dialog->propInfoObjs.size(); ++i) {
    if (dialog->propInfoObjs[i] != nullptr) {
      // An empty optional equals no index, so a prop without an index hides every object; Rainbow
      // gives 1 and shows only the second.
      dialog->propInfoObjs[i]->SetActive(shown == i);
    }
  }
  if (dialog->claimButton != nullptr) {
    dialog->claimButton->OnClick().AddListener([dialog](CustomButton&) { dialog->OnClaimClick(); });
  }
  dialog->Open();
  return dialog;
}

void PropUnlockUI::OnClaimClick() {
  if (IsClosing()) {
    return;
  }
  // Copied before Close, so nothing after it has to read the dialog.
  const PropType prop = _propType;
  Close();
  PropGuideManager::Create().Init(prop);
}

}  // namespace escape
