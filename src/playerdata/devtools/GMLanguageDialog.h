#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/LanguageRecords.h"
#include "framework/ui/DialogBase.h"

namespace platform {
class Dropdown;
}

namespace escape {

class CustomButton;

// The language switcher: a drop-down of the configured languages by ascending index; choosing one makes it
// the current language and hands its name to the callback.
class GMLanguageDialog final : public DialogBase {
 public:
  using ChangeLanguage = std::function<void(const std::string&)>;
  static constexpr std::string_view kTemplatePath = "GMLanguageDialog";
  static constexpr int kLayer = 140;

  // The dialog placed on the pop-up layer; null, logged, when the template cannot be placed.
  static GMLanguageDialog* Create(ChangeLanguage on_change_language);

  const std::vector<ConfigurationData>& Languages() const { return _cfgs; }
  void ChooseLanguage(int index);

 protected:
  void OnCreate() override;

 private:
  friend class DevToolComponentTypes;

  CustomButton* _closeBtn = nullptr;
  platform::Dropdown* _dropdown = nullptr;
  std::vector<ConfigurationData> _cfgs;
  ChangeLanguage _onChangeLanguage;
};

}  // namespace escape
