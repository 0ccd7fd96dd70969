#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "playerdata/BaseDBField.h"
#include "playerdata/DBEntryCodec.h"

namespace escape {

// A stored list field. The list is handed out read-only; every change goes through an operation that stores
// the whole list when asked to (is_save), so nothing changes the store behind the record's back.
template <typename T>
class DBList final : public BaseDBField {
 public:
  DBList(BaseDBAssemble& ass, std::string_view name, DBStoreAndPutType attribute = {})
      : BaseDBField(ass, name, std::move(attribute)) {}

  const std::vector<T>& Get() const { return list_; }
  std::size_t Count() const { return list_.size(); }
  bool Contains(const T& value) const { return std::find(list_.begin(), list_.end(), value) != list_.end(); }
  // Throws std::out_of_range for an index outside the list.
  const T& operator[](std::size_t index) const { return list_.at(index); }
  // The JSON text of the list.
  std::string ToString() const { return ToDBJsonText(list_); }

  using BaseDBField::Save;

  void Set(std::vector<T> list, bool is_save) {
    list_ = std::move(list);
    SaveIf(is_save);
  }
  // An index outside the list is logged and changes nothing.
  void Set(std::size_t index, T value, bool is_save) {
    if (!IsIndex(index, "Set")) {
      return;
    }
    list_[index] = std::move(value);
    SaveIf(is_save);
  }
  void Add(T value, bool is_save) {
    list_.push_back(std::move(value));
    SaveIf(is_save);
  }
  // Removes the first equal item; false when there is none (nothing is stored then).
  bool Remove(const T& value, bool is_save) {
    const auto found = std::find(list_.begin(), list_.end(), value);
    if (found == list_.end()) {
      return false;
    }
    list_.erase(found);
    SaveIf(is_save);
    return true;
  }
  void RemoveAt(std::size_t index, bool is_save) { RemoveRange(index, 1, is_save); }
  // A range reaching outside the list is logged and changes nothing.
  void RemoveRange(std::size_t index, std::size_t count, bool is_save) {
    if (index > list_.size() || count > list_.size() - index) {
      platform::Log::Error("record list ", Key(), ": RemoveRange(", index, ", ", count, ") outside ",
                           list_.size(), " items");
      return;
    }
    const auto first = list_.begin() + static_cast<std::ptrdiff_t>(index);
    list_.erase(first, first + static_cast<std::ptrdiff_t>(count));
    SaveIf(is_save);
  }
  void Clear(bool is_save) {
    list_.clear();
    SaveIf(is_save);
  }

 private:
  bool IsIndex(std::size_t index, std::string_view operation) const {
    if (index < list_.size()) {
      return true;
    }
    platform::Log::Error("record list ", Key(), ": ", operation, "(", index, ") outside ", list_.size(),
                         " items");
    return false;
  }
  void SaveIf(bool is_save) const {
    if (is_save) {
      Save();
    }
  }
  void WriteEntry(platform::PreferenceStore& store) const override {
    DBEntryCodec<std::vector<T>>::Write(store, Key(), list_);
  }
  bool ReadEntry(const platform::PreferenceStore& store, platform::PreferenceKind kind) override {
    return DBEntryCodec<std::vector<T>>::Read(store, Key(), kind, list_);
  }

  std::vector<T> list_;
};

}  // namespace escape
