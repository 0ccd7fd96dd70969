/*
 * Builds the unlock dialog from a configuration row: the text comes from the row, the icon from
 * the dialog's own sprite list. The widgets are filled in before Open, and a missing widget is
 * skipped.
 */
#include "levelscene/hud/FeatureUnlockUI.h"

#include "framework/ConfigManager.h"
#include "framework/CustomButton.h"
#include "framework/MultilingualExtend.h"
#include "framework/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape {

FeatureUnlockUI* FeatureUnlockUI::Create(int feature_id) {
  // Checked before the node is added, so an unknown id leaves no dialog behind.
  const FeatureDescCfg* row = ConfigManager::FeatureDescCfg().Find(feature_id);
  if (row == nullptr) {
    platform::Log::Error("FeatureUnlockUI: no FeatureDescCfg row ", feature_id);
    return nullptr;
  }
  FeatureUnlockUI* dialog = UIManager::AddNode<FeatureUnlockUI>(kTemplate, kLayer);
  if (dialog == nullptr) {
    return nullptr;
  }
  if (dialog->desc != nullptr) {
    MultilingualExtend::SetLanguageByKey(*dialog->desc, row->Desc);
  }
  // Feature ids count from 1, the sprites from 0: feature 3 takes _featureSprites[2]. An id
  // outside the list leaves the icon as it is.
  const int sprite_index = feature_id - 1;
  if (dialog->icon != nullptr && sprite_index >= 0 &&
      sprite_index < static_cast<int>(dialog->_featureSprites.size())) {
    dialog->icon->SetSprite(dialog->_featureSprites[static_cast<std::size_t>(sprite_index)]);
  }
  if (dialog->continueBtn != nullptr) {
    dialog->continueBtn->OnClick().AddListener([dialog](CustomButton&) { dialog->OnContinueClick(); });
  }
  dialog->Open();
  return dialog;
}

void FeatureUnlockUI::OnContinueClick() {
  UIManager::CloseWaitingDialog();
  Close();
}

}  // namespace escape
