#pragma once

#include "framework/SafeCallback.h"
#include "framework/ui/DialogBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/WeakHandle.h"
#include "platform/tween/Sequence.h"

#include <memory>
#include <string_view>

namespace escape {

// A spinner over a dimmed screen while something is under way. Its transparent mask takes every tap from
// the moment it is shown; the panel, the spinner and the mask appear after a delay. Opened through
// UIManager::OpenWaitingDialog.
class WaitingDialog final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/WaitingDialog";
  static constexpr float kSpinDegreesPerSecond = 100;

  // Seconds of scaled time. The visible part appears after show_time (never when negative); when
  // destroy_time is above 0 the dialog closes that much later (counted from the start when show_time is
  // negative) and then runs the callback. A new Show cancels what an earlier one still had to do.
  void Show(float destroy_time, float show_time, SafeCallback<> callback);
  bool IsCanShow() const { return is_can_show_; }

  void OnClose() override;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  friend class ScreenComponentTypes;

  void Appear();
  void KillShow();

  platform::WeakHandle<platform::GameObject> waiting_image_;
  bool is_can_show_ = false;
  std::shared_ptr<platform::Sequence> show_seq_;
};

}  // namespace escape
