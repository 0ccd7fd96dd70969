/*
 * Gives each source its own flag, unset, which its tokens share.
 */
#include "platform/task/CancellationSource.h"

namespace platform {

CancellationSource::CancellationSource() : flag_(std::make_shared<bool>(false)) {}

}  // namespace platform
