#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ConfigRecordReader.h"
#include "framework/OrderedIntMap.h"

namespace escape {

// Fills a table from its parsed file, keeping file order. A map table is an object from decimal id to row
// object, a list table an array of row objects. Rows that are not objects, and ids that are not decimal
// ints, are logged and left out; the other rows still load.
class ConfigTableReader {
 public:
  template <typename Record>
  static void ReadMap(const nlohmann::ordered_json& document, std::string_view file,
                      OrderedIntMap<Record>& table) {
    if (!IsKind(document, nlohmann::ordered_json::value_t::object, file)) {
      return;
    }
    for (const auto& [key, row] : document.items()) {
      const auto id = ParseId(key, file);
      if (!id || !IsRow(row, file, key)) {
        continue;
      }
      Record record;
      ReadRecord(ConfigRecordReader(row, file, key), record);
      table.InsertOrAssign(*id, std::move(record));
    }
  }

  template <typename Record>
  static void ReadList(const nlohmann::ordered_json& document, std::string_view file,
                       std::vector<Record>& table) {
    if (!IsKind(document, nlohmann::ordered_json::value_t::array, file)) {
      return;
    }
    table.reserve(document.size());
    for (std::size_t index = 0; index < document.size(); ++index) {
      const std::string row_name = std::to_string(index);
      if (!IsRow(document[index], file, row_name)) {
        continue;
      }
      Record record;
      ReadRecord(ConfigRecordReader(document[index], file, row_name), record);
      table.push_back(std::move(record));
    }
  }

 private:
  // Every field the record lists, in its order.
  template <typename Record>
  static void ReadRecord(const ConfigRecordReader& reader, Record& record) {
    std::apply([&](const auto&... field) { (reader.Field(field.Name, record.*field.Member), ...); },
               Record::Fields());
  }

  static bool IsKind(const nlohmann::ordered_json& document, nlohmann::ordered_json::value_t kind,
                     std::string_view file);
  static std::optional<int> ParseId(const std::string& key, std::string_view file);
  static bool IsRow(const nlohmann::ordered_json& row, std::string_view file, std::string_view row_name);
};

}  // namespace escape
