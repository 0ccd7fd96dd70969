/*
 * Keeps two flags and two fail counters in a stored record. The base class holds the fields and
 * their accessors, and the final class adds the class name and a public constructor.
 */
#pragma once

#include <string_view>

#include "playerdata/DBField.h"
#include "playerdata/DBRecord.h"

namespace escape {

// Low-level player marks; stored, but no feature reads them. Every assignment is stored at once.
class ILowLevelUserDetect : public DBRecord {
 public:
  bool LowLevelFlag() const { return lowLevelFlag_.Get(); }
  void SetLowLevelFlag(bool value) { lowLevelFlag_.Set(value); }
  int FailCountForAddFlag() const { return failCountForAddFlag_.Get(); }
  // Takes the whole new count, not an increment: to count one more failure after 2, the caller
  // reads 2 and sets 3.
  void SetFailCountForAddFlag(int value) { failCountForAddFlag_.Set(value); }
  int FailCountForRemoveFlag() const { return failCountForRemoveFlag_.Get(); }
  void SetFailCountForRemoveFlag(int value) { failCountForRemoveFlag_.Set(value); }
  bool IsLowFlagRemoved() const { return isLowFlagRemoved_.Get(); }
  void SetIsLowFlagRemoved(bool value) { isLowFlagRemoved_.Set(value); }

 protected:
  // Protected, so the record is made only through a derived class.
  explicit ILowLevelUserDetect(std::string_view db_name) : DBRecord(db_name) {}

  // The DBRecord base is constructed before these members, so ass_ is ready when their
  // initialisers use it.
  DBField<bool> lowLevelFlag_{ass_, "lowLevelFlag", false};
  DBField<int> failCountForAddFlag_{ass_, "failCountForAddFlag", 0};
  DBField<int> failCountForRemoveFlag_{ass_, "failCountForRemoveFlag", 0};
  DBField<bool> isLowFlagRemoved_{ass_, "isLowFlagRemoved", false};
};

class LowLevelUserDetect final : public ILowLevelUserDetect {
 public:
  static constexpr std::string_view kClassName = "LowLevelUserDetect";
  explicit LowLevelUserDetect(std::string_view db_name) : ILowLevelUserDetect(db_name) {}
};

}  // namespace escape
