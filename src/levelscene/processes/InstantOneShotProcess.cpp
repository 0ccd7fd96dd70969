/*
 * Calls on_end synchronously and at most once; after Kill, Start does nothing.
 */
#include "levelscene/processes/InstantOneShotProcess.h"

namespace escape {

void InstantOneShotProcess::Start(std::function<void()> on_end) {
  if (killed_ || ended_) {
    return;
  }
  ended_ = true;
  if (on_end) {
    on_end();
  }
}

}  // namespace escape
