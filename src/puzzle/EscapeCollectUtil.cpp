/*
 * Logs the error for a catch count larger than the array.
 */
#include "puzzle/EscapeCollectUtil.h"

#include "platform/Log.h"

namespace escape {

void EscapeCollectUtil::LogCatchCountTooLarge() {
  platform::Log::Error("The Array count can't less than catchCount.");
}

}  // namespace escape
