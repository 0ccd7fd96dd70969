#pragma once

#include <optional>

#include "platform/storage/PreferenceTransaction.h"

namespace escape {

// Commits the record writes made while it lives as one: a change of several keys (a bag change with its
// spending total, a purchase's grant, a daily reset) happens wholly or not at all, even if the process is
// killed in between. The values in memory change at once. Nested scopes join the outermost one. Does nothing
// when no preference store is bound.
class DBTransaction {
 public:
  DBTransaction();
  DBTransaction(const DBTransaction&) = delete;
  DBTransaction& operator=(const DBTransaction&) = delete;

 private:
  std::optional<platform::PreferenceTransaction> transaction_;
};

}  // namespace escape
