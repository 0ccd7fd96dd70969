#pragma once

#include <optional>
#include <string_view>

#include "framework/EventListener.h"
#include "framework/ui/DialogBase.h"
#include "playerdata/devtools/GMEvents.h"
#include "playerdata/devtools/GMInfo.h"

namespace platform {
class GameObject;
class InputField;
class Label;
}  // namespace platform

namespace escape {

class CustomButton;

// The developer tool dialog: a row chosen in its list sets the captions, the description and which inputs
// show; the apply button runs the row's tool on the inputs; closing reloads the game when labels changed.
class GMDialog final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/GMDialog";
  static constexpr int kLayer = 140;

  // The dialog placed on the pop-up layer; null, logged, when the template cannot be placed.
  static GMDialog* Create();

  void SetInfo();
  void CloseDialog();
  const std::optional<GMInfo>& SelectedInfo() const { return _gmItemInfo; }
  bool IsReloadGame() const { return _isReloadGame; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class DevToolComponentTypes;

  void OnSelected(const GM_OnSelected& event);
  void OnUserLabelChange(const GM_UserLabelChangeEvent& event);
  void OnReloadGame(const GM_ReloadGameEvent& event);

  platform::GameObject* _content = nullptr;
  platform::GameObject* _inputFile = nullptr;
  platform::GameObject* _userLabelScroll = nullptr;
  platform::GameObject* _giftPopConditionScroll = nullptr;
  platform::GameObject* _giftScroll = nullptr;
  platform::Label* _des = nullptr;
  platform::InputField* _input1 = nullptr;
  platform::InputField* _input2 = nullptr;
  platform::Label* _title1 = nullptr;
  platform::Label* _title2 = nullptr;
  CustomButton* _applyButton = nullptr;
  CustomButton* _closeButton = nullptr;

  std::optional<GMInfo> _gmItemInfo;
  bool _isReloadGame = false;
  EventListener _subscriber;
};

}  // namespace escape
