/*
 * Keeps the log call out of line, so the template header needs no Log.h.
 */
#include "puzzle/model/EscapeCollectUtil.h"

#include "platform/core/Log.h"

namespace escape {

void EscapeCollectUtil::LogCatchCountTooLarge() {
  platform::Log::Error("The Array count can't less than catchCount.");
}

}  // namespace escape
