#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "framework/ui/DialogBase.h"
#include "playerdata/INetWorkTipBoxView.h"
#include "playerdata/NetWorkTipBox.h"

namespace platform {
class GameObject;
}

namespace escape {

class CustomButton;

// The retry box on screen ("Prefabs/NetWorkTipBox" on the popup layer): the question panel with its check
// and close buttons, and the waiting panel while the check runs.
class NetWorkTipBoxDialog final : public DialogBase, public INetWorkTipBoxView {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/NetWorkTipBox";
  static constexpr int kLayer = 140;

  // The opener of NetWorkTipBox::Create: false (logged) when the template cannot be placed.
  static bool Create(bool is_disable_games, std::function<void()> on_close);

  void ShowQuestion(bool show_close_button) override;
  void ShowWaiting() override;
  void Close() override;

  platform::GameObject* boxTransform = nullptr;
  platform::GameObject* waitTransform = nullptr;
  CustomButton* checkButton = nullptr;
  CustomButton* closeButton = nullptr;

 protected:
  void OnUpdate() override;

 private:
  std::unique_ptr<NetWorkTipBox> box_;
};

}  // namespace escape
