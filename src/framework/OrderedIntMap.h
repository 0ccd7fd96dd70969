#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace escape {

// A map from int keys that enumerates in insertion order (the order of a configuration file), with lookup
// by key. Re-inserting a key replaces its value where it stands.
template <typename Value>
class OrderedIntMap {
 public:
  using Entry = std::pair<int, Value>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  const Value* Find(int key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
  }
  // The value of a key the caller knows is there; throws std::out_of_range otherwise.
  const Value& At(int key) const { return entries_[index_.at(key)].second; }
  bool Contains(int key) const { return index_.contains(key); }

  Value& InsertOrAssign(int key, Value value) {
    const auto [found, inserted] = index_.try_emplace(key, entries_.size());
    if (inserted) {
      return entries_.emplace_back(key, std::move(value)).second;
    }
    Value& existing = entries_[found->second].second;
    existing = std::move(value);
    return existing;
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  const Entry& front() const { return entries_.front(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<int, std::size_t> index_;
};

}  // namespace escape
