/*
 * Runs on_jump, hides the man's view and runs on_end, all in one call and in that order.
 */
#include "levelscene/processes/InstantManEscapeToHoleProcess.h"

#include "platform/core/GameObject.h"

namespace escape {

InstantManEscapeToHoleProcess::InstantManEscapeToHoleProcess(platform::GameObject* man_view)
    : man_view_(man_view != nullptr ? man_view->Handle() : platform::WeakHandle<platform::GameObject>()) {}

void InstantManEscapeToHoleProcess::Start(std::function<void()> on_jump, std::function<void()> on_end) {
  if (killed_ || ended_) {
    return;
  }
  ended_ = true;
  if (on_jump) {
    on_jump();
  }
  // Looked up after on_jump, which may have destroyed the view.
  if (platform::GameObject* view = man_view_.Get()) {
    view->SetActive(false);
  }
  // Tested again because on_jump may have called Kill; on_end is then withheld.
  if (!killed_ && on_end) {
    on_end();
  }
}

}  // namespace escape
