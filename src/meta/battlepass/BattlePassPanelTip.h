#pragma once

#include "framework/ui/DialogBase.h"
#include "platform/core/WeakHandle.h"

namespace platform {
class Label;
}

namespace escape {

class BattlePass;
class CustomButton;

// A tip whose start button closes it and opens the pass's screen; waiting for the tip waits for that screen.
class BattlePassPanelTip : public DialogBase {
 public:
  platform::Task WaitChildClose() override;
  // The screen the start button opened; null before and after.
  DialogBase* OpenedDialog() const { return battle_pass_panel_.Get(); }

 protected:
  void OnDestroy() override;
  // Opens the tip, wires the start button and counts the time down on the label.
  void ShowTip(BattlePass& pass, CustomButton* start_button, platform::Label* time_label);
  BattlePass* Pass() const { return battle_pass_; }

 private:
  void OnStartButton();

  BattlePass* battle_pass_ = nullptr;
  platform::Label* time_label_ = nullptr;
  platform::WeakHandle<DialogBase> battle_pass_panel_;
  bool is_starting_ = false;
};

}  // namespace escape
