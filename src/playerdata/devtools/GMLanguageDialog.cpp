/*
 * Lists the configured languages in a drop-down and switches to the chosen one. The sorted
 * configurations and the drop-down's options share the same order, so an option's position serves
 * directly as an index into _cfgs. The callback given to Create is told after the language manager
 * has been updated.
 */
#include "playerdata/devtools/GMLanguageDialog.h"

#include <algorithm>

#include "framework/CustomButton.h"
#include "framework/MultilingualManager.h"
#include "framework/ui/UIManager.h"
#include "platform/core/WeakHandle.h"
#include "platform/ui/Dropdown.h"

namespace escape {

GMLanguageDialog* GMLanguageDialog::Create(ChangeLanguage on_change_language) {
  GMLanguageDialog* dialog = UIManager::AddNode<GMLanguageDialog>(kTemplatePath, kLayer);
  // The callback is stored only after AddNode returns, so code in OnCreate must not count on it.
  if (dialog != nullptr) {
    dialog->_onChangeLanguage = std::move(on_change_language);
  }
  return dialog;
}

void GMLanguageDialog::OnCreate() {
  DialogBase::OnCreate();
  const platform::WeakHandle<GMLanguageDialog> self(this);
  if (_closeBtn != nullptr) {
    _closeBtn->OnClick().AddListener([self](CustomButton&) {
      if (GMLanguageDialog* alive = self.Get()) {
        alive->Close();
      }
    });
  }
  MultilingualManager& languages = MultilingualManager::Instance();
  _cfgs = languages.LanguageConfigurationData();
  // A stable sort keeps languages with equal Index values in their configured order.
  std::stable_sort(_cfgs.begin(), _cfgs.end(),
                   [](const ConfigurationData& a, const ConfigurationData& b) { return a.Index < b.Index; });
  if (_dropdown == nullptr) {
    return;
  }
  std::vector<std::string> names;
  for (const ConfigurationData& cfg : _cfgs) {
    names.push_back(cfg.Name);
  }
  _dropdown->ClearOptions();
  _dropdown->AddOptions(names);
  const auto current = std::find(names.begin(), names.end(), languages.LanguageName());
  if (current != names.end()) {
    // Shows the current language without reporting it as a new choice. If its name is not in the
    // list, the selection is left as it is.
    _dropdown->SetValueWithoutNotify(static_cast<int>(current - names.begin()));
  }
  _dropdown->AddValueChanged([self](int index) {
    if (GMLanguageDialog* alive = self.Get()) {
      alive->ChooseLanguage(index);
    }
  });
}

void GMLanguageDialog::ChooseLanguage(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _cfgs.size()) {
    return;
  }
  // The name is copied, so it stays valid through the callback even if _cfgs changes meanwhile.
  const std::string name = _cfgs[static_cast<std::size_t>(index)].Name;
  MultilingualManager::Instance().SetLanguageName(name);
  if (_onChangeLanguage) {
    _onChangeLanguage(name);
  }
}

}  // namespace escape
