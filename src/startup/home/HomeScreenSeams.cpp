/*
 * Holds the stamina screen's opener in a static built on first use; while none is set, a request
 * is logged and its callback dropped.
 */
#include "startup/home/HomeScreenSeams.h"

#include "platform/core/Log.h"

namespace escape {

HomeScreenSeams::StaminaBuy& HomeScreenSeams::StaminaBuyRef() {
  static StaminaBuy open;
  return open;
}

void HomeScreenSeams::OpenStaminaBuy(std::function<void()> on_got_stamina) {
  if (StaminaBuyRef()) {
    StaminaBuyRef()(std::move(on_got_stamina));
    return;
  }
  platform::Log::Info("home: the stamina screen is not wired; no stamina screen opens");
}

}  // namespace escape
