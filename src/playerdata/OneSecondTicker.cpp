/*
 * Adds up frame times until the interval is reached: from 0.75, a frame of 0.5 gives one tick and
 * the extra 0.25 is dropped.
 */
#include "playerdata/OneSecondTicker.h"

namespace escape {

bool OneSecondTicker::Advance(float scaled_delta_seconds) {
  duration_ += scaled_delta_seconds;
  if (duration_ < kCheckTimeInterval) {
    return false;
  }
  duration_ = 0.0f;
  return true;
}

}  // namespace escape
