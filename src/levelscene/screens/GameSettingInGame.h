#pragma once

#include "framework/ui/DialogBase.h"

namespace escape {

class CustomButton;
struct EndScreenContext;

// The in-level pause: back to the level, home, or the restart confirmation. Going home gives the attempt up.
class GameSettingInGame final : public DialogBase {
 public:
  static constexpr const char* kTemplate = "EscapeUI/GameSettingInGame";
  static constexpr int kLayer = 140;

  static GameSettingInGame* Create(EndScreenContext& context);
  // Home is offered above LevelToMain, and always in review mode.
  static bool IsHomeShown();

  void OnHomeClick();
  void OnRestartClick();

  CustomButton* closeButton = nullptr;
  CustomButton* homeButton = nullptr;
  CustomButton* restartButton = nullptr;

 private:
  EndScreenContext* context_ = nullptr;
};

}  // namespace escape
