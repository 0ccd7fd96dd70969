#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace escape {

class BaseDBField;

// The field table of one record, in declaration order, and the record's key prefix (DBName: the registered
// record class's name). The fields enter themselves when the record is constructed.
class BaseDBAssemble {
 public:
  explicit BaseDBAssemble(std::string_view db_name) : db_name_(db_name) {}
  BaseDBAssemble(const BaseDBAssemble&) = delete;
  BaseDBAssemble& operator=(const BaseDBAssemble&) = delete;

  const std::string& DBName() const { return db_name_; }
  std::span<BaseDBField* const> Fields() const { return fields_; }
  // By field name or save name; null when the record has no such field.
  const BaseDBField* FindField(std::string_view name) const;

  // Every field takes its stored value; nothing is written back except unreadable entries kept aside.
  void ReadLocalData();
  // Stores every field whose store kind is not None.
  void WriteLocalData() const;
  // Stores an int under "<DBName>.<key>" whatever the store kind (the bag's per-type counts).
  void ForceSave(std::string_view key, int value) const;

 private:
  friend class BaseDBField;
  void Register(BaseDBField& field) { fields_.push_back(&field); }

  std::string db_name_;
  std::vector<BaseDBField*> fields_;
};

}  // namespace escape
