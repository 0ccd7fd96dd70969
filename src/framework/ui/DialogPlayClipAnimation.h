#pragma once

#include "framework/ui/DialogAnimation.h"
#include "platform/recorders/Animator.h"

#include <string_view>

namespace escape {

// Plays the animator's state "Open" or "Close" from its start and calls back after its clip's length (at
// the next tween update without a clip); without such a state, calls back at once.
class DialogPlayClipAnimation final : public DialogAnimation {
 public:
  void Open(SafeCallback<> callback) override { PlayState("Open", std::move(callback)); }
  void Close(SafeCallback<> callback) override { PlayState("Close", std::move(callback)); }

 protected:
  void OnDestroy() override;

 private:
  friend class ScreenComponentTypes;

  void PlayState(std::string_view state, SafeCallback<> callback);

  platform::Animator* animator_ = nullptr;
};

}  // namespace escape
