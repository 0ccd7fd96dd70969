#pragma once

#include <string_view>

#include "playerdata/BaseDBAssemble.h"

namespace escape {

// Base of every player record: owns the field table that the record's fields enter. Records are neither
// copied nor moved, since their fields are entered by address.
class DBRecord {
 public:
  virtual ~DBRecord() = default;
  DBRecord(const DBRecord&) = delete;
  DBRecord& operator=(const DBRecord&) = delete;

  const BaseDBAssemble& Ass() const { return ass_; }
  // Takes every stored value into the record; records with values beside their fields read those too.
  virtual void ReadLocalData() { ass_.ReadLocalData(); }
  // Stores every field whose store kind is not None; records with values beside their fields store those too.
  virtual void WriteLocalData() const { ass_.WriteLocalData(); }

 protected:
  explicit DBRecord(std::string_view db_name) : ass_(db_name) {}

  BaseDBAssemble ass_;
};

}  // namespace escape
