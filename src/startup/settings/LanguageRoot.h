#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Label;
class Toggle;
}  // namespace platform

namespace escape {

class CustomButton;

// The settings page's language list: a closed control showing the current language, and an open list of
// one cell per configured language. Choosing another language switches every text at once and is stored.
class LanguageRoot final : public platform::Component {
 public:
  void OpenList();
  void CloseList();
  void OnClickCellButton(CustomButton& cell);

 protected:
  void OnStart() override;

 private:
  friend class HomeShellComponentTypes;

  static std::string CurrentDescribe();
  static platform::Toggle* CellToggle(const platform::GameObject& cell);

  CustomButton* down_button_ = nullptr;
  CustomButton* up_button_ = nullptr;
  platform::Label* language_tex_ = nullptr;
  platform::GameObject* scroll_ = nullptr;
  // A template path: cells are made from it.
  std::string cell_template_;
  platform::GameObject* language_root_ = nullptr;
  platform::Label* selected_language_tex_ = nullptr;
  platform::Toggle* select_toggle_ = nullptr;
};

}  // namespace escape
