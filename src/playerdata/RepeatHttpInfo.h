#pragma once

#include <memory>

#include "playerdata/HttpInfo.h"

namespace escape {

// One entry of the repeating manager and the state of its current attempt.
struct RepeatHttpInfo : HttpInfo {
  // Attempts still allowed; -1 never runs out.
  int RepeatCount = 0;
  // Whole ticks since the last send or the last result.
  int Duration = 0;
  // The current attempt has ended and the entry waits for its re-send.
  bool IsRequestEnd = false;
  // Seconds (ticks) of the current pause.
  float RepeatRequestInterval = 1.0f;
  // The pause after a success or an abort.
  float RepeatRequestBaseInterval = 1.0f;
  bool IsSuccessRemoveRequest = false;
  bool IsAbortRemoveRequest = false;
};

}  // namespace escape
