#pragma once

#include "platform/storage/PreferenceStore.h"

namespace platform {

// Groups the writes made while it lives into one commit, so related values change together or not at all.
// Reads inside the scope see the writes at once. Nested scopes join the outermost one. The store must outlive
// the scope and must not be moved meanwhile.
class PreferenceTransaction {
 public:
  explicit PreferenceTransaction(PreferenceStore& store);
  ~PreferenceTransaction();
  PreferenceTransaction(const PreferenceTransaction&) = delete;
  PreferenceTransaction& operator=(const PreferenceTransaction&) = delete;

 private:
  PreferenceStore& store_;
};

}  // namespace platform
