#pragma once

#include <algorithm>
#include <vector>

namespace escape {

// A set of the few ids in flight to one box or seat block: one buffer, linear lookups, no node per id.
class SmallIdSet {
 public:
  void Insert(int id) {
    if (!Contains(id)) {
      ids_.push_back(id);
    }
  }
  void Erase(int id) { std::erase(ids_, id); }
  bool Contains(int id) const { return std::find(ids_.begin(), ids_.end(), id) != ids_.end(); }
  bool Empty() const { return ids_.empty(); }

 private:
  std::vector<int> ids_;
};

}  // namespace escape
