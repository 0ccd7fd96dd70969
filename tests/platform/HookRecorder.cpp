/*
 * Journals the per-frame hook before the chosen frame's action runs, so hooks set off by the
 * action follow it.
 */
#include "HookRecorder.h"

#include "platform/core/Engine.h"

namespace platform::testing {

void HookRecorder::OnUpdate() {
  Record("update");
  if (action_ && GetEngine().GetClock().FrameCount() == action_frame_) {
    action_();
  }
}

}  // namespace platform::testing
