#pragma once

#include <string_view>
#include <utility>

#include "platform/core/Log.h"
#include "playerdata/BaseDBField.h"
#include "playerdata/DBEntryCodec.h"

namespace escape {

// A stored field of type T with write-through: every Set or Change stores the whole value at once.
template <typename T>
class DBField final : public BaseDBField {
 public:
  DBField(BaseDBAssemble& ass, std::string_view name, T default_value, DBStoreAndPutType attribute = {})
      : BaseDBField(ass, name, std::move(attribute)), value_(std::move(default_value)) {}

  const T& Get() const { return value_; }

  // Also stores a value equal to the current one.
  void Set(T value) {
    value_ = std::move(value);
    Save();
  }

  // Edits the value in place (one map entry, one member), then stores the whole field.
  template <typename Edit>
  void Change(Edit&& edit) {
    std::forward<Edit>(edit)(value_);
    Save();
  }

  // The value to change in place without storing it; the next Set, Change or StoreCurrent stores it.
  T& Unsaved() { return value_; }
  void StoreCurrent() { Save(); }

  // Sets the value's member named `member` and stores the whole field. Refused with an error line, nothing
  // changed or stored, when the value has no such member or the JSON value does not fit it.
  bool SetMember(std::string_view member, const DBJsonValue& member_value) {
    T changed = value_;
    if (!DBJsonMembers<T>::Set(changed, member, member_value)) {
      platform::Log::Error("record field ", Key(), ": no member \"", member,
                           "\" of that type; nothing changed");
      return false;
    }
    Set(std::move(changed));
    return true;
  }

 private:
  void WriteEntry(platform::PreferenceStore& store) const override {
    DBEntryCodec<T>::Write(store, Key(), value_);
  }
  bool ReadEntry(const platform::PreferenceStore& store, platform::PreferenceKind kind) override {
    return DBEntryCodec<T>::Read(store, Key(), kind, value_);
  }

  T value_;
};

}  // namespace escape
