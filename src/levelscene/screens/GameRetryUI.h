#pragma once

#include "levelscene/screens/RetryConfirmDialog.h"

namespace escape {

// The restart confirmation of the pause: a retry gives the attempt up; closing returns to the level, or goes
// home when no stamina is left.
class GameRetryUI final : public RetryConfirmDialog {
 public:
  static constexpr const char* kTemplate = "EscapeUI/GameRetryUI";
  static constexpr int kLayer = 140;

  static GameRetryUI* Create(EndScreenContext& context);

  void OnCloseClick() override;
  void OnRetryClick() override;

 private:
  void CloseAndRestart();
};

}  // namespace escape
