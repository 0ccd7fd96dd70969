#pragma once

#include "framework/ui/DialogBase.h"

namespace escape {

class CustomButton;
struct EndScreenContext;

// The restart confirmation of the pause: a retry gives the attempt up; closing returns to the level, or goes
// home when no stamina is left.
class GameRetryUI final : public DialogBase {
 public:
  static constexpr const char* kTemplate = "EscapeUI/GameRetryUI";
  static constexpr int kLayer = 140;

  static GameRetryUI* Create(EndScreenContext& context);

  void OnRetryClick();
  void OnCloseClick();

  CustomButton* closeButton = nullptr;
  CustomButton* retryButton = nullptr;

 private:
  void CloseAndRestart();

  EndScreenContext* context_ = nullptr;
};

}  // namespace escape
