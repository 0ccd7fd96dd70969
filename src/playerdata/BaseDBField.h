#pragma once

#include <string>
#include <string_view>

#include "platform/storage/PreferenceKind.h"
#include "playerdata/DBStoreAndPutType.h"

namespace platform {
class PreferenceStore;
}

namespace escape {

class BaseDBAssemble;

// One stored field of a player record, entered in its record's field table when it is constructed. The value
// lives in memory; the preference store bound to PrefsStorageManager keeps it under "<DBName>.<SaveName>".
class BaseDBField {
 public:
  virtual ~BaseDBField() = default;
  BaseDBField(const BaseDBField&) = delete;
  BaseDBField& operator=(const BaseDBField&) = delete;

  const std::string& Name() const { return name_; }
  const DBStoreAndPutType& Attribute() const { return attribute_; }
  const std::string& Key() const { return key_; }

  // Takes the stored entry into the value without writing anything back. An absent key keeps the value; an
  // entry that does not decode keeps it too, is logged and is copied aside so that no later write loses it.
  void ReadLocalData();
  // Stores the value whatever the store kind.
  void ForceSave() const;

 protected:
  BaseDBField(BaseDBAssemble& ass, std::string_view name, DBStoreAndPutType attribute);
  // The write-through of every change: stores the value unless the store kind is None.
  void Save() const;

 private:
  virtual void WriteEntry(platform::PreferenceStore& store) const = 0;
  virtual bool ReadEntry(const platform::PreferenceStore& store, platform::PreferenceKind kind) = 0;

  std::string name_;
  DBStoreAndPutType attribute_;
  std::string key_;
};

}  // namespace escape
