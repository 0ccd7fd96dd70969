#pragma once

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

namespace escape {

// Counts per key with a running total; keys enumerate in the order they were first added. Meant for the few
// keys of one tap, so lookups are linear.
template <typename T>
class CounterDict {
 public:
  // Adds count (which may be negative) to the key and to the total; returns the key's new count.
  int AddForKey(const T& key, int count) {
    total_value_count_ += count;
    const auto found = Find(key);
    if (found != dict_.end()) {
      found->second += count;
      return found->second;
    }
    dict_.emplace_back(key, count);
    return count;
  }

  // Takes the key's count off the total and forgets the key; false when the key is absent.
  bool RemoveKey(const T& key) {
    const auto found = Find(key);
    if (found == dict_.end()) {
      return false;
    }
    total_value_count_ -= found->second;
    dict_.erase(found);
    return true;
  }

  int GetTotalCount() const { return total_value_count_; }

  auto Keys() const { return std::views::keys(dict_); }

 private:
  auto Find(const T& key) {
    return std::find_if(dict_.begin(), dict_.end(), [&key](const auto& entry) { return entry.first == key; });
  }

  std::vector<std::pair<T, int>> dict_;
  int total_value_count_ = 0;
};

}  // namespace escape
