/*
 * Keeps the owning vector and the type index of raw pointers in step. A replacement takes the old
 * record's slot, so creation order holds.
 */
#include "playerdata/DispatchServlet.h"

#include <algorithm>

namespace escape {

void DispatchServlet::Enter(std::type_index type, std::unique_ptr<DBRecord> record) {
  DBRecord* entered = record.get();
  const DBRecord* same_type = Find(type);
  const auto same =
      std::find_if(records_.begin(), records_.end(), [&](const std::unique_ptr<DBRecord>& existing) {
        return existing.get() == same_type || existing->Ass().DBName() == entered->Ass().DBName();
      });
  if (same != records_.end()) {
    // Must run before the assignment below destroys the old record: one matched by name may be
    // indexed under another type, whose pointer would then dangle.
    std::erase_if(by_type_, [&](const auto& entry) { return entry.second == same->get(); });
    *same = std::move(record);
  } else {
    records_.push_back(std::move(record));
  }
  by_type_[type] = entered;
}

DBRecord* DispatchServlet::Find(std::type_index type) const {
  const auto found = by_type_.find(type);
  return found == by_type_.end() ? nullptr : found->second;
}

void DispatchServlet::Clear() {
  by_type_.clear();
  records_.clear();
}

}  // namespace escape
