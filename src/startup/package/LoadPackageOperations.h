#pragma once

#include <memory>
#include <string>

#include "startup/package/ContentPackage.h"

namespace escape {

// The handle of one asynchronous package load. It completes exactly once: with the package, or without one
// and with the reason (unknown name, unreadable, damaged or mismatched file, released during the load).
class LoadPackageOperations {
 public:
  LoadPackageOperations(std::string bundle_name, bool persistent)
      : bundle_name_(std::move(bundle_name)), persistent_(persistent) {}

  const std::string& BundleName() const { return bundle_name_; }
  bool Persistent() const { return persistent_; }
  bool IsCompleted() const { return completed_; }
  // Null until completed, and after a failed load.
  const std::shared_ptr<const ContentPackage>& Package() const { return bundle_; }
  bool HasFailed() const { return completed_ && !bundle_; }
  // Empty unless the load failed.
  const std::string& Error() const { return error_; }

  void Complete(std::shared_ptr<const ContentPackage> bundle) {
    bundle_ = std::move(bundle);
    completed_ = true;
  }
  void Fail(std::string error) {
    error_ = std::move(error);
    completed_ = true;
  }

 private:
  std::string bundle_name_;
  bool persistent_;
  std::shared_ptr<const ContentPackage> bundle_;
  std::string error_;
  bool completed_ = false;
};

}  // namespace escape
