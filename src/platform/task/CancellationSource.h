#pragma once

#include "platform/task/CancellationToken.h"

#include <memory>

namespace platform {

// Owner side of a cancellation flag. Cancel-and-replace: Cancel(), then assign a fresh source for the next
// run; tokens of the old one stay cancelled.
class CancellationSource {
 public:
  CancellationSource();

  void Cancel() { *flag_ = true; }
  bool IsCancelled() const { return *flag_; }
  CancellationToken Token() const { return CancellationToken(flag_); }

 private:
  std::shared_ptr<bool> flag_;
};

}  // namespace platform
