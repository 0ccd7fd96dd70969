/*
 * Writes one log line when the component is created and does nothing else.
 */
#include "startup/home/StorePageStandIn.h"

#include "platform/core/Log.h"

namespace escape {

void StorePageStandIn::OnCreate() {
  platform::Log::Info("home: the store page is not wired; the shop tab shows its stand-in page");
}

}  // namespace escape
