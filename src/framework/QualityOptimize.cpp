/*
 * Reads three hardware figures from the given device and writes them to the debug log as one line,
 * keeping none of them.
 */
#include "framework/QualityOptimize.h"

#include "platform/core/Device.h"
#include "platform/core/Log.h"

namespace escape {

void QualityOptimize::Setup(const platform::Device& device) {
  platform::Log::Debug("QualityOptimize: memory ", device.SystemMemorySize(), " MB, processor ",
                       device.ProcessorFrequency(), " MHz, graphics memory ", device.GraphicsMemorySize(),
                       " MB");
}

}  // namespace escape
