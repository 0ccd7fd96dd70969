#pragma once

#include <memory>

namespace platform {

class CancellationSource;

// Read side of a cancellation flag. A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancelled() const { return flag_ && *flag_; }

 private:
  friend class CancellationSource;

  explicit CancellationToken(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}

  std::shared_ptr<const bool> flag_;
};

}  // namespace platform
