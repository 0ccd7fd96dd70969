#pragma once

#include <functional>
#include <string_view>

#include "framework/ui/DialogBase.h"

namespace escape {

// The ad-break notice before an interstitial: the action runs after the notice's seconds, and the notice
// closes itself one second later.
class AdBreakDialog final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "AdBreakDialog";

  // Opens the notice for `seconds`; a notice that cannot be placed runs the action at once.
  static void Open(int seconds, std::function<void()> action);

  void Show(int seconds, std::function<void()> action);

 protected:
  void OnDestroy() override;

 private:
  int _alertCallId1 = 0;
  int _alertCallId2 = 0;
};

}  // namespace escape
