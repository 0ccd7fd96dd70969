#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace escape {

class UserLabelManager;

// Reads the segmentation table "usergroup/UserGroupConfig" (through ConfigManager, so a rule may replace it)
// into the label manager. The table is checked whole first: with a bad row, every bad row is logged, nothing
// is added and the player keeps the segment he was in.
class UserLabelConfigLoader {
 public:
  static constexpr std::string_view kConfigPath = "usergroup/UserGroupConfig";

  // True when the table was taken.
  static bool LoadConfig();
  static bool LoadConfig(const nlohmann::ordered_json& document, UserLabelManager& manager);
};

}  // namespace escape
