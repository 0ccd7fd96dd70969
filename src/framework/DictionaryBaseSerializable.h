#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace escape {

// A dictionary that content stores as two parallel arrays, keys and values (the values in a storage form that
// GetValue and SetValue convert). Entries enumerate in the order their keys were first set.
template <typename TKey, typename TValue, typename TValueStorage>
class DictionaryBaseSerializable {
 public:
  virtual ~DictionaryBaseSerializable() = default;

  // Rebuilds both arrays from the entries, in their order.
  virtual void OnBeforeSerialize() {
    std::vector<TKey> keys;
    std::vector<TValueStorage> values(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      keys.push_back(entries_[i].first);
      SetValue(values, i, entries_[i].second);
    }
    keys_ = std::move(keys);
    values_ = std::move(values);
  }

  // Refills the entries from both arrays and drops them; a repeated key keeps its last value. Nothing changes
  // unless both arrays are there with the same length.
  virtual void OnAfterDeserialize() {
    if (!keys_ || !values_ || keys_->size() != values_->size()) {
      return;
    }
    Clear();
    for (std::size_t i = 0; i < keys_->size(); ++i) {
      Set((*keys_)[i], GetValue(*values_, i));
    }
    keys_.reset();
    values_.reset();
  }

  void Set(const TKey& key, TValue value) {
    const auto [position, added] = index_.try_emplace(key, entries_.size());
    if (added) {
      entries_.emplace_back(key, std::move(value));
    } else {
      entries_[position->second].second = std::move(value);
    }
  }

  // Null when the key is absent.
  const TValue* Find(const TKey& key) const {
    const auto position = index_.find(key);
    return position == index_.end() ? nullptr : &entries_[position->second].second;
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }

  std::size_t Count() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // The stored arrays, as content loading fills them and serialising leaves them.
  void SetStoredArrays(std::optional<std::vector<TKey>> keys,
                       std::optional<std::vector<TValueStorage>> values) {
    keys_ = std::move(keys);
    values_ = std::move(values);
  }
  const std::optional<std::vector<TKey>>& StoredKeys() const { return keys_; }
  const std::optional<std::vector<TValueStorage>>& StoredValues() const { return values_; }

 protected:
  virtual void SetValue(std::vector<TValueStorage>& storage, std::size_t index, const TValue& value) = 0;
  virtual TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t index) const = 0;

 private:
  std::vector<std::pair<TKey, TValue>> entries_;
  std::unordered_map<TKey, std::size_t> index_;
  std::optional<std::vector<TKey>> keys_;
  std::optional<std::vector<TValueStorage>> values_;
};

// Values stored as they are.
template <typename TKey, typename TValue>
class DictionarySerializable : public DictionaryBaseSerializable<TKey, TValue, TValue> {
 protected:
  void SetValue(std::vector<TValue>& storage, std::size_t index, const TValue& value) override {
    storage[index] = value;
  }
  TValue GetValue(const std::vector<TValue>& storage, std::size_t index) const override {
    return storage[index];
  }
};

}  // namespace escape
