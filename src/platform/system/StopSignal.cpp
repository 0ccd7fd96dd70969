/*
 * The handler only sets a flag, which the loop tests each time pause returns; the flag is never
 * cleared, so a later call returns at once.
 */
#include "platform/system/StopSignal.h"

#include <unistd.h>

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t stop_requested = 0;

void RequestStop(int) {
  stop_requested = 1;
}

}  // namespace

void WaitForStopSignal() {
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  while (stop_requested == 0) {
    pause();
  }
}

}  // namespace platform
