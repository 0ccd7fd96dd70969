#pragma once

#include <map>
#include <string>
#include <string_view>

namespace escape {

// The label overrides a developer sets, kept as "GM_" + label key in the preference store. Only the keys of
// the label getters are known.
class GMUserLabelGetters {
 public:
  static constexpr std::string_view kKeyPrefix = "GM_";

  // Every known label key with the name of its value's type, filled on first use and kept thereafter.
  static const std::map<std::string, std::string>& UserLabels();
  // False, storing nothing, for a key that is not known.
  static bool SetGmUserLabel(std::string_view key, std::string_view value);
  static void ClearGmUserLabel();
  // One line per known key: key, "|", the value's type name.
  static std::string GetUserLabelsString();
};

}  // namespace escape
