/*
 * Holds the checks that the table templates share and that do not depend on the record type.
 * IsKind decides about a whole table, while ParseId and IsRow decide about single rows, so one bad
 * row costs only itself.
 */
#include "framework/ConfigTableReader.h"

#include "framework/ConfigValue.h"
#include "platform/core/Log.h"

namespace escape {

bool ConfigTableReader::IsKind(const nlohmann::ordered_json& document, nlohmann::ordered_json::value_t kind,
                               std::string_view file) {
  if (document.type() == kind) {
    return true;
  }
  // An empty value of the wanted kind is built just to get its printable name, "object" or
  // "array".
  const nlohmann::ordered_json expected(kind);
  platform::Log::Error("config file ", file, ": expected ", expected.type_name(), " of rows, found ",
                       document.type_name(), "; table left empty");
  return false;
}

// Blanks and a plus sign are accepted, so the keys "7" and "+7" give the same id.
std::optional<int> ConfigTableReader::ParseId(const std::string& key, std::string_view file) {
  auto id = ConfigValue::ParseDecimalInt(key);
  if (!id) {
    platform::Log::Error("config file ", file, ": row id \"", key, "\" is not a decimal int; row left out");
  }
  return id;
}

bool ConfigTableReader::IsRow(const nlohmann::ordered_json& row, std::string_view file,
                              std::string_view row_name) {
  if (row.is_object()) {
    return true;
  }
  platform::Log::Error("config file ", file, " row ", row_name, ": expected an object, found ",
                       row.type_name(), "; row left out");
  return false;
}

}  // namespace escape
