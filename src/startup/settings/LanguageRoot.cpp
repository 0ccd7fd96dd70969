/*
 * Builds one cell per configured language, tracks the selected one and applies a new choice. Each
 * cell carries its language's name as its button message, which is how a tap finds its language
 * again. The selected toggle is remembered across taps, and both labels are refreshed from the
 * language manager, so the manager must be updated before the list closes.
 */
#include "startup/settings/LanguageRoot.h"

#include "framework/CustomButton.h"
#include "framework/MultilingualManager.h"
#include "framework/PrefsStorageManager.h"
#include "framework/ui/LayerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace escape {

// Matches on the name but returns the description, the text shown to the player. A current name
// that is not in the configuration falls back to the English constant.
std::string LanguageRoot::CurrentDescribe() {
  MultilingualManager& languages = MultilingualManager::Instance();
  for (const ConfigurationData& language : languages.LanguageConfigurationData()) {
    if (language.Name == languages.LanguageName()) {
      return language.Describe;
    }
  }
  return std::string(MultilingualManager::kEnglish);
}

platform::Toggle* LanguageRoot::CellToggle(const platform::GameObject& cell) {
  const platform::GameObject* toggle = cell.FindChild("Toggle");
  return toggle != nullptr ? toggle->GetComponent<platform::Toggle>() : nullptr;
}

void LanguageRoot::OnStart() {
  if (language_root_ != nullptr) {
    // The list starts closed, whatever the template's state.
    language_root_->SetActive(false);
  }
  if (language_tex_ != nullptr) {
    language_tex_->SetText(CurrentDescribe());
  }
  if (down_button_ != nullptr) {
    down_button_->OnClick().AddListener([this](CustomButton&) { OpenList(); });
  }
  if (up_button_ != nullptr) {
    up_button_->OnClick().AddListener([this](CustomButton&) { CloseList(); });
  }
  // The open and close buttons are already connected here, so they work even when no cells can be
  // made.
  if (scroll_ == nullptr || !LayerController::HasInstance()) {
    return;
  }
  MultilingualManager& languages = MultilingualManager::Instance();
  for (const ConfigurationData& language : languages.LanguageConfigurationData()) {
    platform::GameObject* cell = LayerController::Instance().InstantiateTemplate(cell_template_, *scroll_);
    auto* button = cell != nullptr ? cell->GetComponent<CustomButton>() : nullptr;
    if (button == nullptr) {
      platform::Log::Error("LanguageRoot: the cell template '", cell_template_, "' gives no button");
      // Every cell comes from the same template, so the remaining languages are not tried.
      return;
    }
    cell->SetActive(true);
    button->SetButtonMsg(language.Name);
    button->OnClick().AddListener([this](CustomButton& tapped) { OnClickCellButton(tapped); });
    if (const platform::GameObject* name = cell->FindChild("LanguageName")) {
      if (auto* label = name->GetComponent<platform::Label>()) {
        label->SetText(language.Describe);
      }
    }
    platform::Toggle* toggle = CellToggle(*cell);
    const bool current = language.Name == languages.LanguageName();
    if (toggle != nullptr) {
      // Set without notifying, so building the list does not set off the toggle's listeners as a
      // choice would.
      toggle->SetIsOnWithoutNotify(current);
      if (current) {
        // Stays null when no cell matches the current language; the users of this pointer check
        // for that.
        select_toggle_ = toggle;
      }
    }
  }
}

void LanguageRoot::OpenList() {
  if (language_root_ != nullptr) {
    language_root_->SetActive(true);
  }
  if (select_toggle_ != nullptr) {
    select_toggle_->SetIsOn(true);
  }
  if (selected_language_tex_ != nullptr) {
    selected_language_tex_->SetText(CurrentDescribe());
  }
}

void LanguageRoot::CloseList() {
  if (language_root_ != nullptr) {
    language_root_->SetActive(false);
  }
  if (language_tex_ != nullptr) {
    language_tex_->SetText(CurrentDescribe());
  }
}

void LanguageRoot::OnClickCellButton(CustomButton& cell) {
  platform::Toggle* toggle = CellToggle(cell.GetGameObject());
  // The current language's cell is already on: tapping it stores nothing and leaves the list open.
  if (toggle == nullptr || toggle->IsOn()) {
    return;
  }
  // The old toggle goes off before the new one is remembered, since afterwards its pointer is lost
  // and two cells would stay on.
  if (select_toggle_ != nullptr) {
    select_toggle_->SetIsOn(false);
  }
  toggle->SetIsOn(true);
  select_toggle_ = toggle;
  // Must come before CloseList, which reads the current language for the closed control's label.
  MultilingualManager::Instance().SetLanguageName(cell.ButtonMsg());
  PrefsStorageManager::SetString(MultilingualManager::kStoredChoiceKey, cell.ButtonMsg());
  CloseList();
}

}  // namespace escape
